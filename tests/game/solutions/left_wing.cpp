/*
 * Plays the left wing's puzzles: the pantry door, the globe's letter lock, the saucer and the
 * pantry window. The door and the lock are waited on until the open state shows, while the
 * saucer's lights are watched as they burn.
 */
#include "game/solutions/left_wing.hpp"

#include "game/prelude.hpp"
#include "game/solutions/reveal.hpp"

namespace game::test {

void unlockPantry(GameSession& player) {
    player.useItem("key", "door");
    beginReveal(500);
    player.waitUntil([&] { return player.isShown("doorOpen"); }, 2000);
}

void solveGlobeLock(GameSession& player) {
    const auto required = Scene_GetData("requiredSequence").list<int>();
    const auto count = static_cast<int>(Scene_GetData("letters").list<std::string>().size());
    for (int place = 0; const std::string wheel : {"left", "mid", "right"}) {
        const int shown = Scene_GetFlag(wheel + "Letter", "corridor2LeftGlobeLock").valueOr(1);
        // A tap moves a wheel on by one and past the last letter to the first. With 26 letters,
        // going from 25 to 2 takes (2 - 25 + 26) % 26 = 3 taps.
        for (int presses = (required.at(place++) - shown + count) % count; presses > 0; --presses)
            player.tap(wheel);
    }
    beginReveal(1000);
    player.waitUntil([&] { return player.sceneName() == "corridor2Left" && player.isShown("globeOpen"); }, 4000);
    player.settle();
}

std::vector<int> seatAlien(GameSession& player) {
    player.useItem("alien", "back");
    // Each light that comes on, until all are dark again. The code has no light twice running.
    std::vector<int> seen;
    player.waitUntil([&] {
        int lit = 0;
        for (int light = 1; light <= 9; ++light) {
            if (player.isShown("light", light))
                lit = light;
        }
        // A light stays on over many looks, so it is noted only when it differs from the last one.
        if (lit && (seen.empty() || seen.back() != lit))
            seen.push_back(lit);
        // Darkness before the first light does not end the wait.
        return !seen.empty() && !lit;
    });
    return seen;
}

void placePhoneBox(GameSession& player) {
    player.useItem("phoneBox", "back");
}

} // namespace game::test
