/*
 * Ties the scene paths of the right wing and its war room to their scripts; rows without a type
 * argument name no class of their own.
 */
#include "game/modules.hpp"
#include "game/rooms/rightWing/right_wing.hpp"
#include "game/rooms/rightWing/shape_puzzle.hpp"
#include "game/rooms/rightWing/war_room.hpp"

namespace game {

ScriptTable rightWingScripts() {
    // ArrivalSound is given the two scenes that lead to the open puzzle: the puzzle itself, which
    // leaves for it when solved, and the wing, which goes straight there afterwards.
    return {
        room<RightWing>("corridor2/right", {"corridor2End"}),
        room<ShapePuzzle>("corridor2/right/shapePuzzle", {"corridor2Right"}),
        room<ArrivalSound>("corridor2/right/shapePuzzle/open", {"corridor2Right"}, "cabinetOpen",
                           std::vector<std::string>{"corridor2RightShapePuzzle", "corridor2Right"}),
        room<OxygenTank>("corridor2/right/oxygen", {"corridor2Right"}),
        room("corridor2/right/oxygen/gauge", {"corridor2RightOxygen"}),
        room("corridor2/right/crate", {"corridor2Right"}),
        room<WarRoom>("corridor2/right/warRoom", {"corridor2Right"}),
        room<ClocksWall>("corridor2/right/warRoom/clocks", {"warRoom"}),
        room<ClockEditor>("corridor2/right/warRoom/clocks/clock", {"warRoomClocks"}),
        room<WarRoomHatch>("corridor2/right/warRoom/hatch", {"warRoomClocks"}),
        room("corridor2/right/warRoom/chalkBoard", {"warRoom", "PhotoNote_Chalkboard"}),
        room("corridor2/right/warRoom/map", {"warRoom"}),
    };
}

} // namespace game
