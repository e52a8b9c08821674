#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

void Analytics_LogScreenName(const std::string& name);

} // namespace adventure::Callbacks
