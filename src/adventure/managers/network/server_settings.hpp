#pragma once

#include <string>

namespace adventure {

/// Where the online services are. The defaults are those of `hollowmere-server` on the same computer.
struct ServerSettings {
    /// Base addresses, which end in a slash.
    std::string saveServer = "http://127.0.0.1:8470/";
    std::string signupServer = saveServer;
    std::string probeHost = "127.0.0.1";
    int probePort = 8470;

    /// From the keys of the same names in the configuration's section `network`.
    static ServerSettings configured();
};

} // namespace adventure
