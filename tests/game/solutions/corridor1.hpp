#pragma once

#include "support/game_session.hpp"

namespace game::test {

using adventure::test::GameSession;

/// Presses a row's buttons until it has the value.
void setLockRow(GameSession& player, int row, int value);
/// From the lock; ends in the corridor with the bedroom door open.
void solveRowLock(GameSession& player);

/// Turns the safe's dial to a bearing, clockwise from straight up, and lets go.
void stopSafeDialAt(GameSession& player, double bearing);
/// From the dial; ends at the open safe.
void solveSafe(GameSession& player);

void pullBooks(GameSession& player, const std::vector<int>& books);
/// With the fake book in its place; ends at the bookcase, once it has swung open.
void solveBookcase(GameSession& player);

} // namespace game::test
