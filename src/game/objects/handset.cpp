/*
 * Slides a group of two pictures, button up and button down, between a place below the screen and
 * a speaking place. Raising first puts a blurred capture of the scene behind the group, and on
 * arrival notes the resting point around which updates make it sway. Lowering forgets that point,
 * fades the capture out and slides back. The callbacks run when a slide has completed, or at once
 * when there is nothing to move.
 */
#include "game/objects/handset.hpp"

#include "adventure/script.hpp"
#include "platform/display/capture.hpp"

namespace game {

namespace {

constexpr Size size{249, 285};
constexpr double slideTime = 500;
constexpr int shakePower = 10;
constexpr int shakePeriod = 5;
constexpr double driftTime = 2500;

double speakingY() {
    // With a height of 285 this is 128.25 above the lower edge of the screen.
    return display::contentSize().height - 0.45 * size.height;
}

double quietY() {
    // One full height further down is 156.75 below the edge, more than the 142.5 that the picture
    // reaches up from its centre.
    return speakingY() + size.height;
}

Visual addPicture(const GroupHandle& group, const std::string& file) {
    Visual picture = display::newImageRect({Game_GetContentDirectory() + file}, size);
    group->insert(picture);
    return picture;
}

} // namespace

void Handset::createVisual() {
    visual_ = display::newGroup();
    released_ = addPicture(visual_, "images/radio.png");
    pressed_ = addPicture(visual_, "images/radioButton.png");
    visual_->setPosition({display::contentCentre().x, quietY()});
    // Set directly, because moveButton would play its sound.
    showButton(false);
    Game_GetCurrentSceneVisual()->insert(visual_);
}

void Handset::destroyVisual() {
    stopShaking();
    snapshot_->removeSelf();
    visual_->removeSelf();
    // If this stayed at Raised, raise() on a handset built anew would finish at once without
    // moving it.
    place_ = Place::Built;
}

void Handset::show() {
    visual_->isVisible = true;
    toFront();
}

void Handset::hide() {
    visual_->isVisible = false;
    visual_->y = quietY();
    releaseButton();
}

void Handset::raise(Action onRaised) {
    const auto finish = [onRaised] {
        if (onRaised)
            onRaised();
    };
    if (isRaised())
        return finish();
    // The order counts: blurScene hides the handset and inserts the capture, then show() makes the
    // handset visible again and brings it in front.
    blurScene();
    show();
    slideTo(speakingY(), [this, finish] {
        place_ = Place::Raised;
        // Only now, since the position at this moment becomes the resting point.
        startShaking();
        finish();
    });
}

void Handset::lower(Action onLowered) {
    const auto finish = [onLowered] {
        if (onLowered)
            onLowered();
    };
    // A drift still running would pull at the same coordinates as the slide.
    stopShaking();
    if (place_ == Place::Lowered)
        return finish();
    // The blur is gone after 250, halfway through the slide.
    Scene_NewTransition(snapshot_, {.time = slideTime / 2, .alpha = 0});
    slideTo(quietY(), [this, finish] {
        snapshot_->removeSelf();
        place_ = Place::Lowered;
        finish();
    });
}

void Handset::blurScene() {
    // The capture of an earlier raise must not appear in the new one.
    snapshot_->removeSelf();
    if (!visual_)
        return;
    // Keeps the handset out of the picture of the scene; raise() shows it again.
    visual_->isVisible = false;
    const CaptureOptions screen{.region = display::contentBounds(), .background = colours::black};
    const Visual sharp = display::capture(visual_->parent(), screen);
    // A picture of the blur, so that it is not worked out again in every frame in which the handset sways.
    sharp->effect = Effect::gaussianBlur(10, 70);
    snapshot_ = display::capture(sharp, screen);
    sharp->removeSelf();
    snapshot_->alpha = 0;
    visual_->parent()->insert(snapshot_);
    Scene_NewTransition(snapshot_, {.time = slideTime, .alpha = 1, .easing = easing::inOutQuad});
}

void Handset::slideTo(double y, Action onArrived) {
    // Without the pictures no slide starts and onArrived is not called.
    if (visual_)
        Scene_NewTransition(visual_, {.time = slideTime, .y = y, .easing = easing::inOutQuad, .onComplete = onArrived});
}

void Handset::moveButton(bool pressed) {
    // A button already in the wanted state makes no sound.
    if (!visual_ || pressed_->isVisible == pressed)
        return;
    Audio_PlaySound("radioTurnDial");
    showButton(pressed);
}

void Handset::showButton(bool pressed) {
    pressed_->isVisible = pressed;
    released_->isVisible = !pressed;
}

void Handset::startShaking() {
    rest_ = visual_->position();
    framesShaken_ = 0;
}

void Handset::stopShaking() {
    drift_.cancel();
    rest_.reset();
}

void Handset::updateHandset() {
    if (!visual_)
        return;
    toFront();
    // The count runs only while there is a resting point. It starts at 0, so the first update
    // after arrival begins a drift, and then every fifth one does.
    if (!rest_ || framesShaken_++ % shakePeriod != 0)
        return;
    drift_.cancel();
    // The targets are measured from the resting point, not from the present position, so they stay
    // within 10 of it on each axis and the handset cannot wander off.
    drift_ = transition::to(visual_, {.time = driftTime,
                                      .x = rest_->x + rng::integer(-shakePower, shakePower),
                                      .y = rest_->y + rng::integer(-shakePower, shakePower)});
}

} // namespace game
