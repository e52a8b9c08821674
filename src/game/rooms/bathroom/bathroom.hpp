#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// A curtain of two halves before a ring of bulbs, which show the safe's combination once the keys have been played.
class Bathroom : public Room {
public:
    void onActivate() override { updateVisuals(); }
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element&, const Item& item) override;

private:
    void updateVisuals();
    void updateCurtainVisual() const;
    void updateLightVisual();
    void toggleCurtains() const;
    void toggleHalf(const std::string& closedFlag) const;

    /// The ending of the name of a light's picture that suits the curtain as it hangs now.
    std::string curtainVariant() const;
    void hideLights(const std::string& colour) const;
    void showStandingLights(const std::string& variant) const;
    /// The red bulb for five seconds, and the yellow ones blinking.
    void runClue();
    void lightYellowBulbs();
};

/// Piano keys that stay down until they are pressed again. The right ones together switch on the bulbs.
class BathroomNotes : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;

private:
    void checkCurrentSequence();
    void onCorrectSequence();

    std::vector<bool> required_;
    std::vector<bool> keysDown_;
};

} // namespace game
