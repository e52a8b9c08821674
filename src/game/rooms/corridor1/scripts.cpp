/*
 * Builds the table that ties each scene path of the first corridor to the class that runs it.
 * Entries without a class get the plain room, and arguments after the list of scene names go to
 * the room's constructor, as with the sound name of an ArrivalSound.
 */
#include "game/modules.hpp"
#include "game/rooms/corridor1/bookcase.hpp"
#include "game/rooms/corridor1/corridor.hpp"
#include "game/rooms/corridor1/safe.hpp"

namespace game {

ScriptTable corridor1Scripts() {
    using Aliases = std::vector<std::string>;
    return {
        room<Corridor1>("corridor1", {"mainRoom"}),
        room<RowLock>("corridor1/bedroomLock", {"corridor1", "PhotoNote_BedroomLock"}),
        room<Bookcase>("corridor1/bookcase", {"corridor1"}),
        room("corridor1/bookcase/doorAnimation", {"mainRoomLeft"}),
        room<BookcaseLever>("corridor1/bookcase/open", {"corridor1Bookcase"}),
        room<Safe>("corridor1/safe", {"corridor1"}),
        room<SafeDial>("corridor1/safe/dial", {"corridor1Safe"}),
        room<ArrivalSound>("corridor1/safe/open", {"corridor1Safe"}, "safeOpen",
                           Aliases{"corridor1Safe", "corridor1SafeDial", "corridor1"}),
        room<ArrivalSound>("corridor1/safe/open/note", {"corridor1SafeOpen"}, "genericPaper",
                           Aliases{"corridor1SafeOpen", "corridor1Safe", "corridor1SafeDial", "corridor1"}),
    };
}

} // namespace game
