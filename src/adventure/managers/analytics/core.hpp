#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Passes events and screen names to the configured analytics service.
class Analytics : public ManagerOf<Analytics> {
public:
    Analytics() : ManagerOf("analytics") {}
};

} // namespace adventure::managers
