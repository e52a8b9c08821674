/*
 * Draws all numbers from one shared generator, so a repeated run needs the same seed and the same
 * order of calls.
 */
#include "platform/base/random.hpp"

#include <algorithm>
#include <random>

namespace platform::rng {
namespace {

std::mt19937_64 generator;

} // namespace

void seed(std::uint64_t value) {
    generator.seed(value);
}

int integer(int low, int high) {
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(generator);
}

int otherThan(int last, int low, int high) {
    int drawn = integer(low, high);
    // A range of one number would otherwise loop forever when that number is `last`.
    while (drawn == last && low != high)
        drawn = integer(low, high);
    return drawn;
}

double real(double low, double high) {
    return low + (high - low) * std::uniform_real_distribution()(generator);
}

} // namespace platform::rng
