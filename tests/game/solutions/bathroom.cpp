/*
 * Solves the bathroom keys by tapping those that the scene's own sequence wants down, then waits
 * for the bathroom.
 */
#include "game/solutions/bathroom.hpp"

#include "game/prelude.hpp"
#include "game/solutions/reveal.hpp"

namespace game::solutions {

void solveBathroomKeys(adventure::test::GameSession& player) {
    int key = 0;
    for (const bool down : Scene_GetData("requiredSequence").list<bool>()) {
        // Keys that stay up are counted too, which keeps the numbers in step.
        ++key;
        if (down)
            player.tap("key", key);
    }
    test::beginReveal(1000);
    player.waitUntil([&] { return player.sceneName() == "bathroom"; }, 2000);
}

} // namespace game::solutions
