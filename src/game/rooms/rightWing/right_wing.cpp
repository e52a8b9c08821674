/*
 * Draws the right wing from the shape puzzle's completion flag and lets the pressure gauge be
 * tried on the tank. The same flag decides whether a press leads to the open or the closed puzzle.
 * Wing and tank close-up share one helper for the gauge.
 */
#include "game/rooms/rightWing/right_wing.hpp"

namespace game {

ItemUse fitToTank(const Item& item, const std::string& closeUp) {
    if (item.id != "pressureGauge")
        return {};
    Game_ChangeScene(closeUp);
    Audio_PlaySound("phonePlace");
    Audio_PlaySound("tankHiss");
    return true;
}

void RightWing::onActivate() {
    showIf("cabinetOpen", flag("puzzleComplete", "corridor2RightShapePuzzle"));
}

void RightWing::onElementPress(Element& pressed) {
    if (!pressed.is("shapePuzzle"))
        return;
    const Value isOpen = flag("puzzleComplete", "corridor2RightShapePuzzle");
    Game_ChangeScene(isOpen ? "corridor2RightShapePuzzleOpen" : "corridor2RightShapePuzzle");
}

ItemUse RightWing::onItemUse(Element& target, const Item& item) {
    return target.is("tank") ? fitToTank(item) : ItemUse{};
}

ItemUse OxygenTank::onItemUse(Element&, const Item& item) {
    return fitToTank(item);
}

} // namespace game
