/*
 * Loads a picture from the scene's folder and puts it in place of the one shown before.
 */
#include "game/patterns/picture_slot.hpp"

#include "platform/display/image.hpp"

namespace game {

const Visual& PictureSlot::show(const std::string& file, Size size, Point centre) {
    clear();
    picture_ = display::newImageRect({scene_.getLayoutDirectory() + file}, size);
    picture_->setPosition(centre);
    scene_.getVisual()->insert(picture_);
    return picture_;
}

} // namespace game
