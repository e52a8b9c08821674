/*
 * Gathers the script tables of the areas into one list and names the game objects that can be
 * built.
 */
#include "game/modules.hpp"

#include "game/objects/radio.hpp"
#include "game/objects/walkie_talkie.hpp"

namespace game {

Modules modules() {
    Modules all;
    // An area that is not listed here contributes no scripts, even if its table is declared.
    for (const auto area : {
             cutsceneScripts,
             mainRoomScripts,
             kitchenScripts,
             bedroomScripts,
             bathroomScripts,
             computerScripts,
             stairsScripts,
             corridor1Scripts,
             corridor2Scripts,
             rightRoomScripts,
             leftWingScripts,
             rightWingScripts,
         }) {
        std::ranges::copy(area(), std::back_inserter(all.scripts));
    }
    // The keys are the names used for lookup; findRadio asks for "radio".
    all.gameObjects = {{"radio", gameObject<Radio>()}, {"walkieTalkie", gameObject<WalkieTalkie>()}};
    return all;
}

} // namespace game
