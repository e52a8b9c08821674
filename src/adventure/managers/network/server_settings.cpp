/*
 * Reads the server addresses from the configuration, each key falling back to its own default.
 */
#include "adventure/managers/network/server_settings.hpp"

#include "adventure/callbacks.hpp"

namespace adventure {
namespace {

std::string withFinalSlash(const std::string& address) {
    // File names are appended directly to the save server's address, so the slash has to be there;
    // an empty address stays empty.
    return address.empty() || address.ends_with('/') ? address : address + '/';
}

} // namespace

ServerSettings ServerSettings::configured() {
    const Json& section = Config_GetValue("network");
    const ServerSettings defaults;
    return {withFinalSlash(json::get(section, "saveServer", defaults.saveServer)),
            withFinalSlash(json::get(section, "signupServer", defaults.signupServer)),
            json::get(section, "probeHost", defaults.probeHost), json::get(section, "probePort", defaults.probePort)};
}

} // namespace adventure
