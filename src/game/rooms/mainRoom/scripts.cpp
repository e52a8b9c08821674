/*
 * Ties the main room's scene paths to their room classes. Views that need nothing beyond the
 * behaviour shared near the television use NearTelevision itself. The joined form of a path is the
 * scene's name in code: mainRoom/phone is the mainRoomPhone that the rotary dial sets flags on and
 * returns to.
 */
#include "game/modules.hpp"
#include "game/rooms/mainRoom/main_room.hpp"
#include "game/rooms/mainRoom/telephone.hpp"
#include "game/rooms/mainRoom/television.hpp"
#include "game/rooms/mainRoom/wooden_box.hpp"

namespace game {

ScriptTable mainRoomScripts() {
    return {
        room<MainRoom>("mainRoom", {}),
        room<MainRoomLeft>("mainRoom/left", {"mainRoom"}),
        room<NearTelevision>("mainRoom/symbol", {"mainRoom", "PhotoNote_MainRoom_Symbol"}),
        room<NearTelevision>("calendar", {"mainRoomLeft", "PhotoNote_Calendar_OneDate"}),
        room<CoffeeTable>("mainRoom/coffeeTable", {"mainRoom"}),
        room<NearTelevision>("mainRoom/coffeeTable/book", {"mainRoomCoffeeTable", "PhotoNote_CoffeeTable_Book"}),
        room<WoodenBox>("mainRoom/coffeeTable/woodenBox", {"mainRoomCoffeeTable"}),
        room<PhoneTable>("mainRoom/phone", {"mainRoom", "PhotoNote_Telephone"}),
        room<RotaryDial>("mainRoom/phone/dial", {"mainRoomPhone", "PhotoNote_Telephone_Dial"}),
        room<Television>("mainRoom/tv", {"mainRoom"}),
    };
}

} // namespace game
