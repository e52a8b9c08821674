#pragma once

#include "support/game_session.hpp"

namespace game::test {

using adventure::test::GameSession;

/// Turns one hole of the telephone's dial as far as a bearing, clockwise from straight down, and waits for its return.
void turnPhoneDial(GameSession& player, int digit, double bearing);
void dialNumber(GameSession& player, const std::string& number);
/// From the dial; ends at the telephone table with the drawer open.
void solveTelephone(GameSession& player);

/// Presses one of the television's dials until it stands at the position.
void tuneTelevision(GameSession& player, int dial, int position);
/// With the set off and all its dials in place.
void solveTelevision(GameSession& player);

/// From the box's close-up, with the pieces held singly or joined; ends with the box open.
void solveWoodenBox(GameSession& player);

} // namespace game::test
