#pragma once

#include "support/game_session.hpp"

namespace game::test {

using adventure::test::GameSession;

/// Drags the handle of CO2 lever 1 or 2 through these positions, and lets go.
void dragLever(GameSession& player, int lever, const std::vector<int>& positions);
/// Presses a button of the O2 or radiation panel, for its needle 1 (red, I) or 2 (blue, II).
void stepNeedle(GameSession& player, int needle, int step);

/// Each from its own close-up, where it also ends.
void solveCo2Panel(GameSession& player);
void solveO2Panel(GameSession& player);
void solveRadiationPanel(GameSession& player);
/// From the open box; ends with the last press, which starts the hand-over to the door.
void solveRadBox(GameSession& player);

} // namespace game::test
