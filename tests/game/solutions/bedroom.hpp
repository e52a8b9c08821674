#pragma once

#include "support/game_session.hpp"

// Each starts in its puzzle's scene, with the items that it needs.
namespace game::solutions {

/// Plugs in the night light, pulls the brick and takes the crowbar and the advert.
void emptyTheHoleInTheWall(adventure::test::GameSession& player);
/// In the vent's close-up; takes the advert.
void emptyTheVent(adventure::test::GameSession& player);
/// Ends in the open box.
void solveAnimalBox(adventure::test::GameSession& player);
/// Drags a ring round until it points at a letter.
void turnRing(adventure::test::GameSession& player, int ring, const std::string& letter);
/// Ends in the open box.
void solveLetterRings(adventure::test::GameSession& player);
/// Switches the radio on and to the band, and drags its slider to a place on the dial from 0 to 1.
void tuneRadio(adventure::test::GameSession& player, bool toFM, double dial);

} // namespace game::solutions
