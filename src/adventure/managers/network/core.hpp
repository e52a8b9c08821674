#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Moves save slots to and from the save server.
class Network : public ManagerOf<Network> {
public:
    Network() : ManagerOf("network") {}
};

} // namespace adventure::managers
