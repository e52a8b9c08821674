#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// Shows what stands on the scales.
class PipeRoom : public Room {
public:
    void onActivate() override { updateVisuals(); }

protected:
    void updateVisuals() const;
};

/// The same from close by, where the two weights can be put on and taken back.
class Scales : public PipeRoom {
public:
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element&, const Item& item) override;
};

/// Rows of five beads on rods of ten places. A row's value is the number of beads on its left.
class Abacus : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;

private:
    void updateRow(int row, int value) const;
};

} // namespace game
