#pragma once

#include "platform/base/json.hpp"

/// Small values that outlive the run, kept by category and name.
namespace platform::preferences {

/// Null when there is none.
Json get(const std::string& category, const std::string& name);
/// Stores the value at once; null removes it. False when it could not be written.
bool set(const std::string& category, const std::string& name, const Json& value);

} // namespace platform::preferences
