#include "adventure/managers/analytics/callbacks.hpp"

namespace adventure::Callbacks {

void Analytics_LogScreenName(const std::string&) {}

} // namespace adventure::Callbacks
