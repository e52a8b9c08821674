#pragma once

#include "game/rooms/mainRoom/tv_static.hpp"

namespace game {

/// Four dials of twelve positions, counted from 1. They are compared only when one is turned while the set is on.
class Television : public NearTelevision {
public:
    Television() : NearTelevision("tvStatic") {}

    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;
    OptionalText getPhotoStatusText() override;

private:
    int position(int dial) const;
    void showDial(int dial, int position);
    void turnDial(int dial);
    void togglePower();
    void showPower();
    /// The indicator of a dial, with its level.
    void setText(int dial, int level);
    void hideIndicators();
    void raiseAboveStatic();
    void checkCurrentSequence();
    void onCorrectSequence();
    void updateHissing() const;

    StaticAnimation static_{scene, {"", ".jpg", {370, 295}, "screen", [this] { raiseAboveStatic(); }}};
    std::map<int, PictureSlot> knobs_;
    PictureSlot levelSlot_{scene};
    Visual level_;
    Transition indicatorFade_;
};

} // namespace game
