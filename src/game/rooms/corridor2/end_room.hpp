#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// Two floors, and brackets for the ladder between them.
class EndRoom : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element&, const Item& item) override;
};

/// Too dark for anything until the glowing jar stands there.
class TopFloor : public Room {
public:
    void onActivate() override { updateVisuals(); }
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element&, const Item& item) override;

private:
    void updateVisuals() const;
};

} // namespace game
