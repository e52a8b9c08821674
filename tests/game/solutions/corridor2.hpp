#pragma once

#include "support/game_session.hpp"

namespace game::test {

using adventure::test::GameSession;

/// Presses a slider, from 1, until it stands in the slot.
void slideTo(GameSession& player, int slider, int slot);
/// From the padlock; ends at the hatch door, once it has swung open.
void solvePadlock(GameSession& player);

/// At either wall: presses stones until it shows the pattern that this floor, "bottom" or "top", started with.
void copyStartingPattern(GameSession& player, const std::string& floor);
/// From the bottom wall, with the ladder and the jar in place; ends at the open box.
void solveBrothers(GameSession& player);

} // namespace game::test
