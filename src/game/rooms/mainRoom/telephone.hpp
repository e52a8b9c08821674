#pragma once

#include "game/rooms/mainRoom/tv_static.hpp"

namespace game {

bool isNightLightAtPhoneTable();

/// Every picture here comes twice: lit by the night light, and dark without it.
class PhoneTable : public NearTelevision {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;

private:
    void updateVisual() const;
    void pressPlug() const;
    void pressDrawer() const;
    void take(const std::string& item) const;
    void plugIn(bool plugged) const;
};

/// Angles are bearings from the pivot, clockwise from straight down.
class RotaryDial : public NearTelevision {
public:
    void onActivate() override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;
    void onUpdate(const FrameEvent&) override { element("thingy").toFront(); }

private:
    void buildDisc();
    void turn(const Element& hole, Point finger);
    void resetDialer(int digit);
    void onNumberInput(int digit) { dialled_ += std::to_string(digit); }
    void checkNumber();
    void onCorrectNumber();
    void onCorrectRadioNumber();

    GroupHandle disc_;
    std::map<const Element*, double> restAngles_;
    std::string dialled_;
    /// The hole that a finger is in.
    const Element* held_ = nullptr;
    std::optional<int> sector_;
    bool reachedStop_ = false;
    bool isReturning_ = false;
};

} // namespace game
