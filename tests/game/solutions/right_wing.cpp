/*
 * Solves the shape puzzle and the wall of clocks through taps and drags, taking slot values and
 * clock times from the scene's data. Both solutions call beginReveal straight after the completing
 * move, so a listener that throws there skips the waits that follow. Otherwise they wait for the
 * next scene and let it settle.
 */
#include "game/solutions/right_wing.hpp"

#include "game/prelude.hpp"
#include "game/solutions/reveal.hpp"
#include "game/solutions/turning.hpp"

namespace game::test {

void moveShape(GameSession& player, const std::string& shape, int slot) {
    player.tap(*Scene_GetElementsWithProperty("shape", shape).at(0));
    // Nine movement times plus 200 ms cover the longest move, so the next tap does not fall into
    // one still running.
    const double longestMove = 9 * Scene_GetData("movementTime").valueOr(0.0);
    player.tap("slot", slot);
    player.pilot->wait(longestMove + 200);
}

void solveShapePuzzle(GameSession& player) {
    const auto values = Scene_GetData("slotValues").list<int>();
    // What the chalk board's sums come to, in an order that finds each socket empty.
    const std::pair<const char*, int> answer[] = {{"circle", -3}, {"diamond", 2}, {"square", -1}, {"triangle", 7}};
    // Slots with values are numbered from 8: a value at index 2 of slotValues belongs to slot 10.
    for (const auto& [shape, value] : answer)
        moveShape(player, shape, 8 + static_cast<int>(std::ranges::find(values, value) - values.begin()));
    beginReveal(500);
    player.waitUntil([&] { return player.sceneName() == "corridor2RightShapePuzzleOpen"; }, 2000);
    player.settle();
}

void dragClockHand(GameSession& player, const std::string& hand, double bearing) {
    const Visual& picture = player.element(hand).getVisual();
    const double nearTip = picture->height() * picture->anchorY * 0.85;
    // Twelve stands at 360 degrees, so only a finger left of straight up is nearest to it.
    const double aim = std::fmod(bearing, 360) == 0 ? 355 : bearing;
    // The finger starts on the hand and goes a quarter turn on before it heads for the aim, so it
    // moves even if the hand already points there.
    dragRound(player, player.element(hand), nearTip, {picture->rotation, picture->rotation + 90, aim});
}

void solveClocks(GameSession& player) {
    for (int clock = 1; clock <= 4; ++clock) {
        player.tap("clock", clock);
        player.settle();
        const Value time = Scene_GetData("requiredSequence")[clock - 1];
        const auto isSolved = [] { return static_cast<bool>(Scene_GetFlag("allClocksJustCorrect")); };
        // Both values count twelfths of the dial: 3 gives 90 degrees, while 12 gives 360, which
        // dragClockHand turns into 355.
        dragClockHand(player, "smallHand", 30 * time["hour"].valueOr(0));
        if (!isSolved())
            dragClockHand(player, "bigHand", 30 * time["minute"].valueOr(0));
        // The last clock leaves its close-up by itself, so the back button is pressed only while
        // the puzzle is unsolved.
        if (isSolved())
            break;
        player.pressHudButton("back");
        player.settle();
    }
    beginReveal(7000);
    player.waitUntil([&] { return player.sceneName() == "warRoomClocks"; }, 8000);
    player.waitUntil([] { return static_cast<bool>(Scene_GetFlag("clockJokeHeard", "mainRoom")); }, 4000);
    player.waitUntil([&] { return !player.element("hud/blackBar").isVisible(); });
    player.settle();
}

} // namespace game::test
