/*
 * Solves the bedroom's puzzles with the player's own taps, drags and items. Codes and letters are
 * read from the current scene's data, so each solver must start in its puzzle's scene. Those that
 * open a box return once the open box's scene is reached.
 */
#include "game/solutions/bedroom.hpp"

#include "game/objects/radio.hpp"
#include "game/prelude.hpp"
#include "game/solutions/reveal.hpp"

namespace game::solutions {

using adventure::test::GameSession;

void emptyTheHoleInTheWall(GameSession& player) {
    player.useItem("nightLight", "plug");
    for (const char* element : {"looseBrick", "crowbar", "advert"})
        player.tap(element);
}

void emptyTheVent(GameSession& player) {
    player.useItem("screwdriver", "vent");
    player.tap("advert");
}

void solveAnimalBox(GameSession& player) {
    for (const int lever : Scene_GetData("requiredCode").list<int>())
        player.tap("animal", lever);
    test::beginReveal(750);
    player.waitUntil([&] { return player.sceneName() == "bedroomAnimalBoxOpen"; }, 2000);
}

void turnRing(GameSession& player, int ring, const std::string& letter) {
    const Element& turned = player.element("ring", ring);
    const Point centre = turned.getPosition();
    // The grip lies straight along the y axis from the centre, 12 inside the ring's edge.
    const Point onRim{centre.x, centre.y + turned.getVisual()->height() / 2 - 12};
    // The letter's own position serves as the end of the drag; a letter that the scene lacks
    // leaves the ring alone.
    for (const Element* target : Game_GetCurrentScene()->getElements("letter")) {
        if (target->field("value") == Json(letter))
            player.pilot->drag(onRim, target->getPosition());
    }
}

void solveLetterRings(GameSession& player) {
    player.pilot->wait(100);
    int ring = 0;
    for (const std::string& letter : Scene_GetData("requiredSequence").list<std::string>())
        turnRing(player, ++ring, letter);
    test::beginReveal(750);
    player.waitUntil([&] { return player.sceneName() == "bedroomTopBunkLetterPuzzleOpen"; }, 2000);
}

void tuneRadio(GameSession& player, bool toFM, double dial) {
    if (!player.isShown("on"))
        player.tap("power");
    // The band key switches between two bands, so it is pressed only when the wrong one shows.
    if (player.isShown("fm") != toFM)
        player.tap("wavelength");
    const Point from = player.element("slider").getPosition();
    const Radio::Range range = findRadio()->getRange();
    // A dial of 0.5 on a range from 100 to 300 would drag the slider to 200, at the same height.
    player.pilot->drag(from, {std::lerp(range.min, range.max, dial), from.y});
}

} // namespace game::solutions
