/*
 * Registers the cut-scene player and the credits under the names of their scenes.
 */
#include "game/modules.hpp"
#include "game/rooms/cutscene/cutscene_player.hpp"
#include "game/rooms/cutscene/end_credits.hpp"

namespace game {

ScriptTable cutsceneScripts() {
    return {room<CutscenePlayer>("cutscene", {}), room<EndCredits>("credits", {})};
}

} // namespace game
