#pragma once

#include "support/game_session.hpp"

namespace game::test {

using adventure::test::GameSession;

/// Selects the shape, presses the slot and waits for the move to end.
void moveShape(GameSession& player, const std::string& shape, int slot);
/// From the shapes as they start; ends at the open cabinet.
void solveShapePuzzle(GameSession& player);

/// In a clock's close-up: drags "bigHand" or "smallHand" to a bearing, clockwise from straight up.
void dragClockHand(GameSession& player, const std::string& hand, double bearing);
/// From the wall of clocks; ends there, with the shutter up and the conversation over.
void solveClocks(GameSession& player);

} // namespace game::test
