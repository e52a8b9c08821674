/*
 * Registers the bathroom's three scenes; the wall has no class of its own to run it.
 */
#include "game/modules.hpp"
#include "game/rooms/bathroom/bathroom.hpp"

namespace game {

ScriptTable bathroomScripts() {
    return {
        room<Bathroom>("bathroom", {"corridor2"}),
        room<BathroomNotes>("bathroom/notes", {"bathroom"}),
        room("bathroom/wall", {"bathroom"}),
    };
}

} // namespace game
