/*
 * Makes the still and the animated picture of an item from image sheets, and gives null when the
 * sheet is not there.
 */
#include "adventure/managers/inventory/item_pictures.hpp"

#include "adventure/managers/assets/callbacks.hpp"

namespace adventure {

ImageHandle newItemIcon(const ItemDefinition& item) {
    const RegisteredSheet icons = Assets_GetImageSheet("inventoryIcons");
    return icons.sheet ? display::newImageRect(icons.sheet, item.frame, icons.size) : nullptr;
}

SpriteHandle newAnimatedItemIcon(const std::string& id, int frame) {
    const ImageSheetRef turning = Assets_GetImageSheet("inventory-" + id).sheet;
    if (!turning)
        return nullptr;
    // The sequence covers frames 1 to 16 of the sheet, so frame should lie in that range.
    SpriteHandle sprite =
        display::newSprite(turning, {{"name", "default"}, {"start", 1}, {"count", 16}, {"time", 2000}});
    sprite->setFrame(frame);
    sprite->play();
    return sprite;
}

} // namespace adventure
