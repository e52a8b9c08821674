/*
 * Builds the table that ties each script name of the stairs to the Room class behind it, or to a
 * plain room where no class is given. The three panels also pass their PanelNames, which is what
 * makes one ButtonPanel class serve two entries.
 */
#include "game/modules.hpp"
#include "game/rooms/stairs/door.hpp"
#include "game/rooms/stairs/rad_box.hpp"
#include "game/rooms/stairs/stairs.hpp"

namespace game {

ScriptTable stairsScripts() {
    return {
        room<StairsBottom>("stairs/bottom", {"mainRoomLeft"}),
        room<StairsMid>("stairs/mid", {"stairsBottom"}),
        room("stairs/symbol", {"stairsMid", "PhotoNote_Stairway_Symbol"}),
        room<StairsDoor>("stairs/door", {"stairsMid"}),
        room("stairs/door/sign", {"stairsDoor", "PhotoNote_Door_Sign"}),
        room("stairs/door/window", {"stairsDoor"}),
        room<RadBoxLocked>("stairs/radBox/locked", {"stairsBottom"}),
        room<RadBox>("stairs/radBox", {"stairsBottom"}),
        room<LeverPanel>("stairs/radBox/co2", {"stairsRadBox"}, panels::co2),
        room<ButtonPanel>("stairs/radBox/o2", {"stairsRadBox"}, panels::o2),
        room<ButtonPanel>("stairs/radBox/rad", {"stairsRadBox"}, panels::rad),
    };
}

} // namespace game
