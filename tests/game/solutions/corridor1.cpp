/*
 * Solves the first corridor's row lock, safe and bookcase from the answers in the current scene's
 * data. Each solver makes its moves with the same helper that a test can call for a single row,
 * dial stop or set of books, then waits for the result to appear.
 */
#include "game/solutions/corridor1.hpp"

#include "game/prelude.hpp"
#include "game/solutions/reveal.hpp"
#include "game/solutions/turning.hpp"

namespace game::test {

void setLockRow(GameSession& player, int row, int value) {
    const int presses = value - Scene_GetFlag(fmt::format("row{}Value", row)).valueOr(0);
    // Row 3 has buttons 5 and 6: going from 4 to 7 presses button 5 three times, and going back
    // presses button 6.
    for (int press = 0; press < std::abs(presses); ++press)
        player.tap("button", 2 * row - (presses > 0 ? 1 : 0));
}

void solveRowLock(GameSession& player) {
    const Value pairs = Scene_GetData("requiredSequence");
    for (int row = 1; row <= 5; ++row) {
        // The nearer of the two, since on the way to the other the lock would open early.
        const int now = Scene_GetFlag(fmt::format("row{}Value", row)).valueOr(0);
        const auto distance = [now](int value) { return std::abs(value - now); };
        // With the row at 2 and a pair of 1 and 6, the distances are 1 and 4, so 1 is chosen.
        setLockRow(player, row, std::ranges::min(pairs[row - 1].list<int>(), {}, distance));
    }
    beginReveal(1000);
    player.waitUntil([&] { return player.sceneName() == "corridor1"; }, 2000);
    player.settle();
}

void stopSafeDialAt(GameSession& player, double bearing) {
    const Element& dial = player.element("dial");
    // The turn starts from the dial's present rotation, so stops can follow one another.
    dragRound(player, dial, 70, {dial.getVisual()->rotation, bearing});
}

void solveSafe(GameSession& player) {
    // Hours become bearings at 30 degrees each, so 3 means 90.
    for (const int hour : Scene_GetData("requiredSequence").list<int>())
        stopSafeDialAt(player, hour * 30);
    beginReveal(750);
    player.waitUntil([&] { return player.sceneName() == "corridor1SafeOpen"; }, 2000);
    player.settle();
}

void pullBooks(GameSession& player, const std::vector<int>& books) {
    for (const int book : books)
        player.tap("book", book);
}

void solveBookcase(GameSession& player) {
    pullBooks(player, Scene_GetData("requiredSequence").list<int>());
    beginReveal(3000);
    player.waitUntil([&] { return player.isShown("openDoor"); }, 5000);
}

} // namespace game::test
