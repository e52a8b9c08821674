/*
 * Lets a popped-out card be moved, turned and resized. markAsPoppedOut fills gestureIcons_, which
 * sends the three held buttons to gesture, and adds the frame listener. Moving follows the touch
 * directly, whether by the body through drag or by the Move button; turning and resizing only
 * record pointB_, and enterFrame applies it once a frame against the fixed pointA_. The start and
 * stop methods set the flags that enterFrame and follow check.
 */
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/managers/photoAlbum/photo.hpp"
#include "adventure/script.hpp"
#include "platform/host/device.hpp"
#include "platform/input/input.hpp"

namespace adventure {
namespace {

constexpr double iconFadeTime = 125;

} // namespace

void Photo::markAsPoppedOut() {
    state_ = State::PoppedOut;
    // Added to the present place, so a second call would shift the button again.
    buttons_[Button::Close]->x += device::profile().safeArea.right;
    showButtons();
    for (const auto& [button, picture] :
         {std::pair{Button::Resize, "resize"}, {Button::Rotate, "rotate"}, {Button::Move, "move"}}) {
        const Visual icon = gestureIcons_[button] = newIcon(picture, 2);
        icon->setPosition(printBounds().centre());
        icon->alpha = 0;
        insert(icon);
    }
    own(runtime::signal<FrameEvent>().add([this](const FrameEvent&) { enterFrame(); }));
    Scene_NewTimer(1, [card = handle()] { Game_SetPrimaryFloatingDisplayObject(card); });
}

void Photo::focus() {
    // Others may have been deleted since it left the deck.
    Game_SetFlag(managers::PhotoAlbum::focusFlag, PhotoAlbum_GetPhotos().positionOf(getFilename()).value_or(index_));
    removeSelf();
    PhotoAlbum_Open();
}

bool Photo::drag(const TouchEvent& touch) {
    const bool hasFocus = input::hasFocus(handle(), touch);
    if (touch.phase == TouchPhase::Began) {
        heldAt_ = position();
        input::takeFocus(handle(), touch);
        alpha = 1;
        startMoving();
    } else if (touch.isOver()) {
        if (hasFocus) {
            input::releaseFocus(touch);
            alpha = 1;
        }
        stopMoving();
    } else if (hasFocus) {
        follow(touch);
    } else {
        // A finger that began elsewhere and slides onto the card.
        heldAt_ = position();
        follow(touch);
        input::takeFocus(handle(), touch);
    }
    return true;
}

void Photo::follow(const TouchEvent& touch) {
    if (!isMoving_)
        return;
    // The Move button sets no heldAt_ at its start, so the first movement does.
    if (!heldAt_)
        heldAt_ = position();
    // Adds the finger's whole way since its start to where the card stood: from (100, 200), a
    // finger going from (10, 10) to (40, 5) puts it at (130, 195).
    setPosition(*heldAt_ + touch.position() - touch.start());
}

void Photo::gesture(Button button, const TouchEvent& touch) {
    const std::map<Button, std::pair<void (Photo::*)(), void (Photo::*)()>> gestures{
        {Button::Move, {&Photo::startMoving, &Photo::stopMoving}},
        {Button::Rotate, {&Photo::startRotating, &Photo::stopRotating}},
        {Button::Resize, {&Photo::startResizing, &Photo::stopResizing}},
    };
    const auto& [start, stop] = gestures.at(button);
    if (touch.phase == TouchPhase::Began)
        (this->*start)();
    else if (touch.isOver())
        (this->*stop)();
    else if (button == Button::Move)
        follow(touch);
    else
        pointB_ = touch.position();
}

void Photo::fadeGestureIcon(Button button, bool shown) {
    const std::map<Button, std::pair<std::string, std::string>> names{
        {Button::Move, {"showMovementOverlay", "hideMovementOverlay"}},
        {Button::Rotate, {"showRotationOverlay", "hideRotationOverlay"}},
        {Button::Resize, {"showResizingOverlay", "hideResizingOverlay"}},
    };
    const auto& [show, hide] = names.at(button);
    // Both are stopped first, so that a quick release does not leave two fades pulling at one
    // icon.
    Scene_CancelTransition(show);
    Scene_CancelTransition(hide);
    Scene_NewTransition(gestureIcons_[button], {.time = iconFadeTime, .alpha = shown ? settings_.overlayAlpha : 0},
                        TransitionKind::To, shown ? show : hide);
}

void Photo::startMoving() {
    Game_SetPrimaryFloatingDisplayObject(handle());
    toFront();
    isMoving_ = true;
    fadeGestureIcon(Button::Move, true);
}

void Photo::stopMoving() {
    isMoving_ = false;
    heldAt_.reset();
    fadeGestureIcon(Button::Move, false);
}

void Photo::startRotating() {
    Game_SetPrimaryFloatingDisplayObject(handle());
    isRotating_ = true;
    pointA_ = position();
    fadeGestureIcon(Button::Rotate, true);
}

void Photo::stopRotating() {
    isRotating_ = false;
    // rotationReference_ stays, so that the next turn goes on from the present angle instead of
    // starting at zero.
    pointA_.reset();
    pointB_.reset();
    fadeGestureIcon(Button::Rotate, false);
}

void Photo::startResizing() {
    Game_SetPrimaryFloatingDisplayObject(handle());
    isResizing_ = true;
    const Bounds box = contentBounds();
    // The upper left corner is the fixed point from which the finger's distance is measured.
    pointA_ = Point{box.xMin, box.yMin};
    fadeGestureIcon(Button::Resize, true);
}

void Photo::stopResizing() {
    isResizing_ = false;
    fadeGestureIcon(Button::Resize, false);
}

void Photo::enterFrame() {
    if (isRotating_ && pointA_ && pointB_ && *pointB_ != *pointA_) {
        const double angle = Utils::getAngleBetween(*pointA_, *pointB_);
        // The first bearing measured counts as unturned: if it is 30, a later 75 gives a rotation
        // of 45.
        rotation = angle - rotationReference_.value_or(angle);
        rotationReference_ = rotationReference_.value_or(angle);
    }
    if (isResizing_ && pointA_ && pointB_) {
        const double length = distance(*pointA_, *pointB_);
        if (!stretch_)
            stretch_ = Stretch{length, xScale};
        const double width = display::contentSize().width;
        // On a screen 1000 wide, a card at scale 0.5 whose distance grows from 300 to 400 gets 0.5
        // * 1100 / 1000 = 0.55.
        setScale(stretch_->scale * (width + length - stretch_->distance) / width);
    } else if (!isResizing_) {
        stretch_.reset();
        // A turn keeps its points, which the rule for resizing alone would take from it every frame.
        if (!isRotating_) {
            pointA_.reset();
            pointB_.reset();
        }
    }
    if (isMoving_)
        toFront();
}

} // namespace adventure
