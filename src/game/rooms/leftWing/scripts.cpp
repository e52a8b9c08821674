/*
 * Ties the left wing's scene paths to their room classes. Flags shared between the rooms are
 * stored under the joined form of a path: corridor2/left/globe is corridor2LeftGlobe, which both
 * the lock and the left wing use.
 */
#include "game/modules.hpp"
#include "game/rooms/leftWing/globe.hpp"
#include "game/rooms/leftWing/left_wing.hpp"

namespace game {

ScriptTable leftWingScripts() {
    return {
        room<LeftWing>("corridor2/left", {"corridor2End"}),
        room<GlobeLock>("corridor2/left/globe/lock", {"corridor2Left"}),
        room<OpenGlobe>("corridor2/left/globe", {"corridor2Left"}),
        room<Saucer>("corridor2/left/ship", {"corridor2Left"}),
        room("corridor2/left/symbol", {"corridor2Left", "PhotoNote_CorridorSymbol"}),
        room<Pantry>("corridor2/pantry", {"corridor2Left"}),
        room<PantryWindow>("corridor2/pantry/window", {"corridor2Pantry"}),
        room("corridor2/pantry/window/inventory", {"corridor2PantryWindow"}),
    };
}

} // namespace game
