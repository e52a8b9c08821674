#pragma once

#include "support/game_session.hpp"

namespace game::solutions {

/// Starts at the keys, all of them up, and ends in the bathroom as its bulbs come on.
void solveBathroomKeys(adventure::test::GameSession& player);

} // namespace game::solutions
