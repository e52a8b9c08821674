/*
 * Declares four rooms built on Room, each of which sets itself up in onActivate; all but WarRoom
 * also answer presses or touches. Only ClockEditor has fields of its own, one dial for each hand
 * of a clock, so anything the rooms share is kept elsewhere.
 */
#pragma once

#include "game/patterns/dial.hpp"

namespace game {

class WarRoom : public Room {
public:
    void onActivate() override;

private:
    void animateClocks();
    void spinHand(int clock);
    void lightUp();
};

/// The four clocks over the shutter.
class ClocksWall : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;

private:
    void drawHands() const;
    void openShutter();
    void onShutterOpen();
};

/// One clock, whose hands can be dragged.
class ClockEditor : public Room {
public:
    void onActivate() override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    void checkClocks();
    bool isClockCorrect(int clock) const;
    void onAllCorrect();

    Dial bigHand_;
    Dial smallHand_;
};

class WarRoomHatch : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
};

} // namespace game
