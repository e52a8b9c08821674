#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// The chest of drawers, with the radio on it and the vent behind.
class Drawers : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;

private:
    void showVent() const;
    void showRadio() const;
    void placeSlider() const;
    void showDrawer() const;

    bool drawerOpen_ = false;
};

class Vent : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element&, const Item& item) override;
};

/// The controls of the radio: power, band and the tuning slider.
class RadioPanel : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;
    ItemUse onItemUse(Element&, const Item& item) override;

private:
    void updateRadioVisual() const;

    double sliderY_ = 0;
};

} // namespace game
