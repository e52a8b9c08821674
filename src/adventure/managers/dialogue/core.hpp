#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Runs conversations.
class Dialogue : public ManagerOf<Dialogue> {
public:
    Dialogue() : ManagerOf("dialogue") {}
};

} // namespace adventure::managers
