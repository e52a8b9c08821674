#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// The clipboard.
class Pasteboard : public ManagerOf<Pasteboard> {
public:
    Pasteboard() : ManagerOf("pasteboard") {}
};

} // namespace adventure::managers
