#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Its facade is all that the engine asks of the device.
class System : public ManagerOf<System> {
public:
    System() : ManagerOf("system") {}
};

} // namespace adventure::managers
