#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Posts the newsletter form.
class Signup : public ManagerOf<Signup> {
public:
    Signup() : ManagerOf("signup") {}
};

} // namespace adventure::managers
