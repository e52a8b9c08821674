#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// Shows the pressure gauge on the oxygen tank; the player keeps it. Any other item gets no answer.
ItemUse fitToTank(const Item& item, const std::string& closeUp = "corridor2RightOxygenGaugeClue");

class RightWing : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;
};

class OxygenTank : public Room {
public:
    ItemUse onItemUse(Element& target, const Item& item) override;
};

} // namespace game
