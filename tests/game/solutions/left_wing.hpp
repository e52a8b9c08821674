#pragma once

#include "support/game_session.hpp"

namespace game::test {

using adventure::test::GameSession;

/// In the left wing, holding the key; ends there with the door open.
void unlockPantry(GameSession& player);
/// From any letters; ends in the left wing with the globe open.
void solveGlobeLock(GameSession& player);
/// At the saucer, holding the alien: watches the lights and gives their numbers in the order they burned.
std::vector<int> seatAlien(GameSession& player);
/// At the pantry window, holding the phone box.
void placePhoneBox(GameSession& player);

} // namespace game::test
