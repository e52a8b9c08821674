#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// The way out: it shows each lock as it opens, and has a window to be wiped.
class StairsDoor : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;
    OptionalText getPhotoStatusText() override;

private:
    void reveal(int lock);
    void returnToUnlocker(int lock);

    double animationTime_ = 0;
};

} // namespace game
