#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// A view of the bottom wall of stones from afar.
class LowerWallView : public Room {
public:
    void onActivate() override { showStones(); }

protected:
    /// As the wall's close-up left them, or in their first pattern before it has been seen.
    void showStones() const;
};

/// Two floors, and brackets for the ladder between them.
class EndRoom : public LowerWallView {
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
