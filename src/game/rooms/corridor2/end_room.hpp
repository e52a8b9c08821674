#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// A view of the walls of stones from afar, which shows them as their close-ups left them.
class WallsView : public Room {
public:
    void onActivate() override { showLowerStones(); }

protected:
    void showLowerStones() const;
    /// In the jar's light, three stones beside the sacking, and the hatch and its box.
    void showUpperWall(bool isLit) const;

private:
    /// By the wall's close-up, or by its first pattern before that has been seen.
    bool isIn(const std::string& floor, int stone) const;
};

/// Two floors, and brackets for the ladder between them.
class EndRoom : public WallsView {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element&, const Item& item) override;
};

/// Too dark for anything until the glowing jar stands there.
class TopFloor : public WallsView {
public:
    void onActivate() override { updateVisuals(); }
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element&, const Item& item) override;

private:
    void updateVisuals() const;
};

} // namespace game
