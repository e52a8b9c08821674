/*
 * Ties the right room's scene paths to their scripts; rows without a type argument name no class
 * of their own.
 */
#include "game/modules.hpp"
#include "game/rooms/rightRoom/right_room.hpp"

namespace game {

ScriptTable rightRoomScripts() {
    return {
        room<Keypad>("corridor2/rightRoom/keypad", {"corridor2"}),
        room("corridor2/rightRoom", {"corridor2"}),
        room<WorkshopDesk>("corridor2/rightRoom/desk", {"corridor2RightRoom"}),
        room("corridor2/rightRoom/desk/blueprint", {"corridor2RightRoomDesk"}),
    };
}

} // namespace game
