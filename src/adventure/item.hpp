#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

/// An item that the player holds.
struct Item {
    std::string id;
    /// When it was picked up, in seconds since the epoch.
    std::int64_t time = 0;
};

/// A script's answer to an item dropped on an element: `true`, `{}` when it has nothing to say, or a refusal.
struct ItemUse {
    enum class Outcome { Unanswered, Used, UsedInventoryStaysOpen, Refused };

    ItemUse() = default;
    ItemUse(Outcome given, OptionalText text = {}) : outcome(given), message(std::move(text)) {}
    template <std::same_as<bool> Bool>
    ItemUse(Bool used) : outcome(used ? Outcome::Used : Outcome::Refused) {}

    /// Without a message the player is told that the item does not work.
    static ItemUse refused(OptionalText text = {}) { return {Outcome::Refused, std::move(text)}; }

    /// Only a refusal lets the item go on to the element below.
    bool countsAsUsed() const { return outcome != Outcome::Refused; }

    Outcome outcome = Outcome::Unanswered;
    OptionalText message;
};

} // namespace adventure
