#pragma once

#include "platform/base/random.hpp"
#include "quimble/service.hpp"

#include <ranges>

namespace quimble {

/// Draws from the program's one generator.
class Random : public Service {
public:
    Random() : Service("random") {}

    /// Without a value, from the calendar.
    static void seed(std::optional<std::uint64_t> value = {});
    /// Both ends are included.
    static int inRange(int low, int high) { return platform::rng::integer(low, high); }
    static int inRange(int high) { return inRange(0, high); }
    /// Printable characters; nothing for a length below 1.
    static std::optional<std::string> string(int length);

    template <std::ranges::sized_range List>
    static std::optional<std::ranges::range_value_t<List>> fromList(const List& list) {
        if (std::ranges::empty(list))
            return std::nullopt;
        return *std::ranges::next(std::ranges::begin(list), inRange(static_cast<int>(std::ranges::size(list)) - 1));
    }
};

} // namespace quimble
