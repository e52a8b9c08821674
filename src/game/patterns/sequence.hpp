#pragma once

#include "adventure/value.hpp"
#include "game/prelude.hpp"

namespace game {

/// The entries that the player has made during this visit: dial stops, pulled books, pressed keys.
class Sequence {
public:
    void add(Json entry) { entries_.push_back(std::move(entry)); }
    void clear() { entries_.clear(); }
    const std::vector<Json>& entries() const { return entries_; }

    /// Whether the last entries are the required list, so that a wrong start never blocks the answer.
    bool endsWith(const Value& required) const {
        const auto& wanted = json::elements(required.json());
        return !wanted.empty() && wanted.size() <= entries_.size() &&
               std::equal(wanted.rbegin(), wanted.rend(), entries_.rbegin());
    }

private:
    std::vector<Json> entries_;
};

} // namespace game
