/*
 * Solves the padlock and the pair of stone walls, and walks between the scenes that they join.
 * Steps that change scene settle before the next tap, and wanted slots and patterns come from the
 * current scene's data.
 */
#include "game/solutions/corridor2.hpp"

#include "game/patterns/room.hpp"
#include "game/solutions/reveal.hpp"

namespace game::test {
namespace {

void walk(GameSession& player, const std::string& exit) {
    player.dismissMessage();
    player.tap(exit);
    player.settle();
}

void awaitScene(GameSession& player, const std::string& alias) {
    player.waitUntil([&] { return player.sceneName() == alias; }, 4000);
    player.settle();
}

} // namespace

void slideTo(GameSession& player, int slider, int slot) {
    const auto slots = player.element("button", slider).field("slots").json().size();
    // The slider's place is read afresh before every press. Twice the number of slots, so 8
    // presses for 4 slots, bounds the loop if the slot is never reached.
    for (auto presses = 2 * slots; presses > 0 && Scene_GetFlag(numbered("button", slider, "Slot")) != slot;
         --presses) {
        player.tap("button", slider);
        // The slide gets its full time and a little more before the next look or press.
        player.pilot->wait(Scene_GetData("slideTime").valueOr(0.0) + 50);
    }
}

void solvePadlock(GameSession& player) {
    int slider = 0;
    for (const int slot : Scene_GetData("requiredSequence").list<int>())
        slideTo(player, ++slider, slot);
    beginReveal(1000);
    awaitScene(player, "corridor2HatchDoor");
    player.waitUntil([&] { return player.isShown("open"); }, 2000);
}

void copyStartingPattern(GameSession& player, const std::string& floor) {
    int number = 0;
    for (const int wanted : Scene_GetData(floor + "FloorValues").list<int>()) {
        const Element& stone = player.element("button", ++number);
        // Full alpha stands for a 1 in the pattern. A stone that already matches is left alone,
        // since a tap would change it.
        if ((stone.getVisual()->alpha == 1) != (wanted == 1))
            player.tap(stone);
    }
}

void solveBrothers(GameSession& player) {
    // The patterns are crossed: this wall gets the one that the top floor started with, and the
    // upper wall gets the bottom's.
    copyStartingPattern(player, "top");
    player.pressHudButton("back");
    player.settle();
    walk(player, "topFloor");
    walk(player, "puzzle");
    copyStartingPattern(player, "bottom");
    beginReveal(1000);
    awaitScene(player, "endRoomTopFloorHatch");
    player.pilot->wait(4600);
    player.tap("background");
    walk(player, "boxOpen");
}

} // namespace game::test
