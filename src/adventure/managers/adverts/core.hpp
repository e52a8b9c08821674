#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Holds the place of adverts, which no game shows.
class Adverts : public ManagerOf<Adverts> {
public:
    Adverts() : ManagerOf("adverts") {}
};

} // namespace adventure::managers
