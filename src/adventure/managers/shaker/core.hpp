#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Shakes the whole screen.
class Shaker : public ManagerOf<Shaker> {
public:
    Shaker() : ManagerOf("shaker") {}
};

} // namespace adventure::managers
