#pragma once

#include <cstdint>
#include <vector>

/// The program's one random generator, so that a run can be repeated from its seed. Not for secrets.
namespace platform::rng {

void seed(std::uint64_t value);
/// From `low` to `high`, both included, in whichever order they are given.
int integer(int low, int high);
/// The same, but never `last` while there is another.
int otherThan(int last, int low, int high);
/// From `low` up to `high`.
double real(double low = 0, double high = 1);

template <class T>
std::vector<T>& shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[integer(0, i)]);
    return list;
}

} // namespace platform::rng
