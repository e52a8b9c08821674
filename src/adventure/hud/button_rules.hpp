#pragma once

#include "adventure/prelude.hpp"

/// Which of the HUD's buttons show. The rules run every frame in a fixed order, and a later one overrides an earlier.
namespace adventure::buttonRules {

bool hasCamera();
/// For the inventory and the album: hides "back" and "skipPuzzle", and shows again those that were visible.
void putWaysOutAway();
void bringWaysOutBack();
/// Follows the album, the inventory, a conversation and the neighbouring scenes.
void showForState(Scene& hud, bool areAnswersShown);
/// Takes away what the player may not use now, or everything.
void restrict(Scene& hud, bool hideAll);
/// Shows the one first-use tooltip that is due, if any.
void updateTooltipVisibility(Scene& hud);

} // namespace adventure::buttonRules
