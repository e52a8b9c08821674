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

/// The toy flying saucer. With its pilot aboard, it flashes the keypad's code, one light at a time.
class Saucer : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;

private:
    void animateLights();
    void showStep(std::size_t step);

    bool isPlaying_ = false;
};

/// The pantry, and the phone box in its window once it is put there.
class Pantry : public Room {
public:
    void onActivate() override;
};

class PantryWindow : public Pantry {
public:
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;

private:
    void placePhoneBox() const;
};

} // namespace game
