#pragma once

#include "game/prelude.hpp"
#include "platform/display/group.hpp"

namespace game {

/// The walkie-talkie as the player sees it: it rises over a blurred copy of the scene and sways in Pim's hand.
/// It is built in the current scene and goes with it; without its pictures, nothing here does anything.
class Handset {
public:
    void createVisual();
    void destroyVisual();
    void show();
    /// Also puts it back below the screen with its button up.
    void hide();
    void toFront() const { visual_->toFront(); }

    void raise(Action onRaised = {});
    void lower(Action onLowered = {});
    /// From the end of raising to the end of lowering.
    bool isRaised() const { return place_ == Place::Raised; }

    void pressButton() { moveButton(true); }
    void releaseButton() { moveButton(false); }

    void startShaking();
    void stopShaking();

protected:
    /// Every frame.
    void updateHandset();

private:
    enum class Place { Built, Raised, Lowered };

    void blurScene();
    void slideTo(double y, Action onArrived);
    void moveButton(bool pressed);
    void showButton(bool pressed);

    GroupHandle visual_;
    Visual released_;
    Visual pressed_;
    Visual snapshot_;
    Place place_ = Place::Built;
    /// Where it rests, while it sways.
    std::optional<Point> rest_;
    int framesShaken_ = 0;
    Task drift_;
};

} // namespace game
