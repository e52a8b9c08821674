#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// What the player carries.
class Inventory : public ManagerOf<Inventory> {
public:
    Inventory() : ManagerOf("inventory") {}

    void update() {}
};

} // namespace adventure::managers
