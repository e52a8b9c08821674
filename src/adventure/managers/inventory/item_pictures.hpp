#pragma once

#include "adventure/managers/inventory/item_definition.hpp"
#include "platform/display/sprite.hpp"

namespace adventure {

/// The item's frame of the sheet "inventoryIcons", on top of the stage.
ImageHandle newItemIcon(const ItemDefinition& item);
/// The item's own sheet "inventory-<id>", playing from a frame; null when it has none.
SpriteHandle newAnimatedItemIcon(const std::string& id, int frame = 1);

} // namespace adventure
