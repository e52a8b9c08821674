/*
 * Works the keypad and the workshop desk by taps alone; the key sequence comes from the scene's
 * own data, so the solution follows that data when it changes.
 */
#include "game/solutions/right_room.hpp"

#include "game/prelude.hpp"

namespace game::test {

void pressKeypadKeys(GameSession& player, const std::vector<int>& keys) {
    for (const int key : keys)
        player.tap("button", key);
}

void solveKeypad(GameSession& player) {
    pressKeypadKeys(player, Scene_GetData("requiredSequence").list<int>());
    player.waitUntil([&] { return player.sceneName() == "corridor2RightRoom"; }, 4000);
    player.settle();
}

void takeFakeBook(GameSession& player) {
    player.tap("book");
    player.tap("book");
    player.dismissMessage();
}

} // namespace game::test
