/*
 * Declares the two main-room views, which add their own pictures to what NearTelevision does on
 * activation.
 */
#pragma once

#include "game/rooms/mainRoom/tv_static.hpp"

namespace game {

class MainRoom : public NearTelevision {
public:
    void onActivate() override;

private:
    StaticAnimation static_{scene, {"static", ".png", {97, 69}, "static", [this] { element("dial").toFront(); }}};
};

class MainRoomLeft : public NearTelevision {
public:
    void onActivate() override;
};

} // namespace game
