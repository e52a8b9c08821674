#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// The custom cursor, or else the system pointer.
class Cursor : public ManagerOf<Cursor> {
public:
    Cursor() : ManagerOf("cursor") {}

    void update() {}
};

} // namespace adventure::managers
