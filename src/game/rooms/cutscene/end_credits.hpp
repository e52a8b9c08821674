#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// Wipes the finished game, rolls the credits over their music and returns to the main menu.
class EndCredits : public Room {
public:
    void onActivate() override;
    void onUpdate(const FrameEvent&) override;

private:
    void gatherRoll();
    void scroll();
    void fadeAway();

    GroupHandle roll_;
    int musicChannel_ = 0;
};

} // namespace game
