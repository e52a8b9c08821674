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

/// Each press moves a slider one slot along its groove; at either end it turns back.
class Padlock : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override { slide(pressed); }

private:
    struct Slider {
        int slot = 1;
        /// Towards the last slot.
        bool isHeadingDown = false;
        bool isSliding = false;

        void advance(int slots);
    };

    void slide(Element& button);
    void store(int index) const;
    void checkCurrentSequence() const;
    void onCorrectSequence() const;

    /// By index, from 1.
    std::map<int, Slider> sliders_;
};

} // namespace game
