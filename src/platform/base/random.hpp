#pragma once

#include <cstdint>

/// The program's one random generator, so that a run can be repeated from its seed. Not for secrets.
namespace platform::rng {

void seed(std::uint64_t value);
/// From `low` to `high`, both included, in whichever order they are given.
int integer(int low, int high);
/// From `low` up to `high`.
double real(double low = 0, double high = 1);

} // namespace platform::rng
