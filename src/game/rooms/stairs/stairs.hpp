#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// The foot of the stairs, with the glowing barrel and the radiation box.
class StairsBottom : public Room {
public:
    void onActivate() override { showState(); }
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;

private:
    ItemUse useOnBarrel(const Item& item);
    void showState() const;
};

/// Half-way up, with the door seen from below.
class StairsMid : public Room {
public:
    void onActivate() override;
};

/// The radiation box before the star key.
class RadBoxLocked : public Room {
public:
    void onElementPress(Element&) override;
    ItemUse onItemUse(Element&, const Item& item) override;
};

} // namespace game
