#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// The lobby between the bathroom, the hatch, the workshop and the far end.
class Corridor2 : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element&, const Item& item) override;
};

/// The way into the pipe room.
class HatchDoor : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
};

/// Each press moves a slider one slot along its groove; at either end it turns back. A drag takes it as far along as
/// the finger goes.
class Padlock : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override { slide(pressed); }
    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    struct Slider {
        int slot = 1;
        /// Towards the last slot.
        bool isHeadingDown = false;
        bool isSliding = false;
        /// During a touch: it has followed the finger, so the touch is no press.
        bool wasDragged = false;

        void advance(int slots);
        /// One slot towards the last or the first, heading on that way unless it is at the end.
        void stepTo(int next, int slots);
    };

    void slide(Element& button);
    /// Steps from slot to slot while the next one is nearer the finger.
    void follow(Element& button, Point finger);
    void store(int index) const;
    void checkCurrentSequence() const;
    void onCorrectSequence() const;

    /// By index, from 1.
    std::map<int, Slider> sliders_;
};

} // namespace game
