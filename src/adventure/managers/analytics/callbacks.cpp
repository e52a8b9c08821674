/*
 * Forwards the analytics calls of scripts and other code to the `Analytics` manager, which must be
 * loaded first, since `manager` throws until then.
 */
#include "adventure/managers/analytics/callbacks.hpp"

#include "adventure/managers/analytics/core.hpp"

namespace adventure::Callbacks {

void Analytics_LogEvent(const std::string& name, const Json& detail, const Json& label, const Json& value) {
    manager<managers::Analytics>().logEvent(name, detail, label, value);
}

void Analytics_LogScreenName(const std::string& name) {
    manager<managers::Analytics>().logScreenName(name);
}

} // namespace adventure::Callbacks
