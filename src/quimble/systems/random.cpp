/*
 * Seeds the shared generator and builds strings with one draw per character.
 */
#include "quimble/systems/random.hpp"

#include "platform/time/clock.hpp"

namespace quimble {

void Random::seed(std::optional<std::uint64_t> value) {
    // Seedings without a value within the same second use the same seed.
    platform::rng::seed(value.value_or(platform::Clock::epochSeconds()));
}

std::optional<std::string> Random::string(int length) {
    // A negative length would become a huge string size below.
    if (length < 1)
        return std::nullopt;
    std::string text(length, ' ');
    for (char& c : text)
        c = static_cast<char>(inRange(' ', '~'));
    return text;
}

} // namespace quimble
