#pragma once

#include "game/patterns/room.hpp"

namespace game {

class LeftWing : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;

private:
    void pressDoor() const;
    void openDoor() const;
    void revealGlobe() const;
};

/// The toy flying saucer. With its pilot aboard, it flashes the keypad's code a few times over.
class Saucer : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;

private:
    void animateLights();
    void showStep(std::size_t step);
    void showAtRest() const;

    bool isPlaying_ = false;
};

class Pantry : public Room {
public:
    void onActivate() override;
    ItemUse onItemUse(Element& target, const Item& item) override;

protected:
    void placePhoneBox() const;
};

class PantryWindow : public Pantry {
public:
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;
};

} // namespace game
