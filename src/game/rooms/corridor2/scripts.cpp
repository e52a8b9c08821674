/*
 * Builds the table that ties the second corridor's scene paths, down to the pipe room and the end
 * room, to the classes that run them. Entries without a class get the plain room. Both walls of
 * stones share FloorWall, told apart by its last two arguments: its own floor, then the other one.
 */
#include "game/modules.hpp"
#include "game/rooms/corridor2/brothers.hpp"
#include "game/rooms/corridor2/corridor.hpp"
#include "game/rooms/corridor2/end_room.hpp"
#include "game/rooms/corridor2/pipe_room.hpp"

namespace game {

ScriptTable corridor2Scripts() {
    // Paths and the names used in the rooms' code differ: the wall at
    // corridor2/endRoom/topFloor/brotherPuzzle is entered as endRoomTopFloorPuzzle.
    return {
        room<Corridor2>("corridor2", {"corridor1"}),
        room("corridor2/end", {"corridor2"}),
        room<HatchDoor>("corridor2/hatchDoor", {"corridor2"}),
        room<Padlock>("corridor2/hatchDoor/padlock", {"corridor2HatchDoor"}),

        room<PipeRoom>("corridor2/mid/pipeRoom", {"corridor2HatchDoor"}),
        room<Abacus>("corridor2/mid/pipeRoom/abacus", {"corridor2MidPipeRoom"}),
        room<Scales>("corridor2/mid/pipeRoom/scales", {"corridor2MidPipeRoom"}),
        room("corridor2/mid/pipeRoom/pipes", {"corridor2MidPipeRoom"}),

        room<EndRoom>("corridor2/endRoom", {"corridor2End"}),
        room<WallsView>("corridor2/endRoom/bottomFloor", {"endRoom"}),
        room<FloorWall>("corridor2/endRoom/bottomFloor/brotherPuzzle", {"endRoom"}, "bottom", "top"),
        room("corridor2/endRoom/bottomFloor/brotherPuzzle/riddle", {"endRoomBottomFloorPuzzle"}),
        room<TopFloor>("corridor2/endRoom/topFloor", {"endRoom"}),
        room("corridor2/endRoom/topFloor/poster", {"endRoomTopFloor"}),
        room<FloorWall>("corridor2/endRoom/topFloor/brotherPuzzle", {"endRoomTopFloor"}, "top", "bottom"),
        room<BrotherHatch>("corridor2/endRoom/topFloor/hatch", {"endRoomTopFloorPuzzle"}),
        room("corridor2/endRoom/topFloor/hatch/box", {"endRoomTopFloorHatch"}),
    };
}

} // namespace game
