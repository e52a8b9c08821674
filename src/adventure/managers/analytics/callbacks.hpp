#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

/// Flurry takes a record of parameters after the name; Google takes an action, a label and a value.
void Analytics_LogEvent(const std::string& name, const Json& detail = {}, const Json& label = {},
                        const Json& value = {});
void Analytics_LogScreenName(const std::string& name);

} // namespace adventure::Callbacks
