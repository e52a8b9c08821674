/*
 * Sets up the two main-room views from flags that belong to other scenes, such as the computer and
 * the television, and then lets NearTelevision do its own activation.
 */
#include "game/rooms/mainRoom/main_room.hpp"

#include "game/rooms/mainRoom/telephone.hpp"

namespace game {

void MainRoom::onActivate() {
    show("light", isNightLightAtPhoneTable());
    showIf("boxComplete", flag("boxOpen", "mainRoomWoodenBox"));
    if (isTelevisionNoisy())
        static_.animateTV();
    show("tvClue", isTelevisionTuned());
    showIf("dial", flag("dialReplaced", "mainRoomTV"));
    NearTelevision::onActivate();
}

void MainRoomLeft::onActivate() {
    showIf("disk", flag("diskInserted", "mainRoomComputer"));
    showIf("glassPlate", flag("glassPlatePlaced", "mainRoomComputer"));
    NearTelevision::onActivate();
}

} // namespace game
