#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/managers/photoAlbum/photo.hpp"
#include "adventure/script.hpp"
#include "platform/host/device.hpp"
#include "platform/input/input.hpp"

namespace adventure {

void Photo::markAsPoppedOut() {
    state_ = State::PoppedOut;
    buttons_[Button::Close]->x += device::profile().safeArea.right;
    showButtons();
    for (const auto& [button, picture] :
         {std::pair{Button::Resize, "resize"}, {Button::Rotate, "rotate"}, {Button::Move, "move"}}) {
        const Visual icon = gestureIcons_[button] = newIcon(picture, 2);
        icon->setPosition(printBounds().centre());
        icon->alpha = 0;
        insert(icon);
    }
    Game_AddFloatingDisplayObject(handle());
    Game_SetPrimaryFloatingDisplayObject(handle());
}

void Photo::focus() {
    // Others may have been deleted since it left the deck.
    Game_SetFlag(managers::PhotoAlbum::focusFlag, PhotoAlbum_GetPhotos().positionOf(getFilename()).value_or(index_));
    removeSelf();
    PhotoAlbum_Open();
}

void Photo::gesture(Button button, const TouchEvent& touch) {
    const auto fadeIcon = [icon = gestureIcons_[button]](double opacity) {
        transition::cancel(icon);
        transition::to(icon, {.time = 125, .alpha = opacity});
    };
    if (touch.phase == TouchPhase::Began) {
        input::takeFocus(touch.target, touch);
        Game_SetPrimaryFloatingDisplayObject(handle());
        const Bounds box = contentBounds();
        grip_ = {position(), rotation, xScale, {box.xMin, box.yMin}};
        fadeIcon(settings_.overlayAlpha);
    } else if (touch.isOver()) {
        fadeIcon(0);
    } else if (input::hasFocus(touch.target, touch)) {
        follow(button, touch);
    }
}

void Photo::follow(Button button, const TouchEvent& touch) {
    if (button == Button::Move) {
        setPosition(grip_.position + touch.position() - touch.start());
    } else if (button == Button::Resize) {
        const double pull = distance(grip_.corner, touch.position()) - distance(grip_.corner, touch.start());
        setScale(grip_.scale * (1 + pull / display::contentSize().width));
    } else if (touch.position() != position()) {
        rotation = grip_.rotation + Utils::getAngleBetween(position(), touch.position()) -
                   Utils::getAngleBetween(position(), touch.start());
    }
}

} // namespace adventure
