#pragma once

#include "platform/base/strings.hpp"

#include <cstdlib>

namespace platform::test {

/// The seed or the length of a random test, which a variable may change for another, longer run.
inline int fromEnvironment(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return static_cast<int>(strings::toNumber(text ? text : "").value_or(fallback));
}

} // namespace platform::test
