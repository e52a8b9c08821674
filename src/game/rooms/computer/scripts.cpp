/*
 * Builds the table that ties the computer's scene paths to the classes that run them; two of the
 * paths share ComputerCloseUp, which does no more than show an inserted disk.
 */
#include "game/modules.hpp"
#include "game/rooms/computer/desk.hpp"
#include "game/rooms/computer/terminal.hpp"

namespace game {

ScriptTable computerScripts() {
    return {
        room<ComputerDesk>("mainRoom/computer", {"mainRoomLeft"}),
        room<ComputerCloseUp>("mainRoom/computer/mid", {"mainRoomComputer"}),
        room<ComputerCloseUp>("mainRoom/computer/quote", {"mainRoomComputerMid"}),
        room<Diary>("mainRoom/computer/diary", {"mainRoomComputer", "PhotoNote_MainRoom_Diary"}),
        room<Terminal>("mainRoom/computer/screen", {"mainRoomComputerMid"}),
    };
}

} // namespace game
