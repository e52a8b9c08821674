/*
 * Offers the inventory to the game as free functions over one shared manager. Most calls pass
 * straight through. Opening and closing do more: they also tell the current scene, so code that
 * calls the manager directly would bypass the scene's hooks.
 */
#include "adventure/managers/inventory/callbacks.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/inventory/core.hpp"
#include "adventure/scene.hpp"
#include "adventure/scene_hold.hpp"

namespace adventure::Callbacks {
namespace {

// Looks the manager up on each call, so no reference to it is kept between calls.
managers::Inventory& inventory() {
    return manager<managers::Inventory>();
}

} // namespace

void Inventory_AddItem(const std::string& id, bool silent) {
    // An id without a definition is stopped here, before the manager is asked to add it.
    if (inventory().getItemDefinition(id))
        inventory().addItem(id, silent);
}

void Inventory_AddAllItems() {
    inventory().addAllItems();
}

void Inventory_RemoveItem(const std::string& id) {
    inventory().removeItem(id);
}

bool Inventory_HasItem(const std::string& id) {
    return inventory().hasItem(id);
}

bool Inventory_HasItemBeenPickedUp(const std::string& id) {
    return inventory().hasItemBeenPickedUp(id);
}

std::vector<Item> Inventory_GetItems() {
    return inventory().getItems();
}

int Inventory_GetCollectedItemCount() {
    return inventory().getCollectedItemCount();
}

int Inventory_GetHeldItemCount() {
    // Counted from the list of items held at this moment, separately from the collected count that
    // the manager gives.
    return static_cast<int>(Inventory_GetItems().size());
}

const ItemDefinition* Inventory_GetItemDefinition(const std::string& id) {
    return inventory().getItemDefinition(id);
}

Visual Inventory_GetItemIcon(const std::string& id) {
    return inventory().getItemIcon(id);
}

GroupHandle Inventory_GetExamineImages() {
    return inventory().getExamineImages();
}

std::vector<std::string> Inventory_CombineItems(const ItemDefinition& first, const ItemDefinition& second) {
    return inventory().combineItems(first, second);
}

std::vector<std::string> Inventory_SplitItem(const ItemDefinition& item) {
    return inventory().splitItem(item);
}

void Inventory_SelectItem(const std::string& id) {
    inventory().selectItem(id);
}

OptionalText Inventory_GetCurrentlySelectedItem() {
    return inventory().getCurrentlySelectedItem();
}

void Inventory_SetCurrentlySelectedItem(const OptionalText& id) {
    inventory().setCurrentlySelectedItem(id);
}

void Inventory_Open() {
    inventory().open();
    // The scene hears of it after the manager has done its part. With no current scene the
    // inventory still opens.
    if (Scene* scene = Game_GetCurrentScene())
        scene->onInventoryOpened();
}

// The scene's hook runs on every call, even if the inventory was not open. Starting a conversation
// block closes the inventory as a precaution, for example, so a scene must accept
// onInventoryClosed without an opening before it.
void Inventory_Close(Action onClosed) {
    inventory().close(holdingScenes(std::move(onClosed)));
    if (Scene* scene = Game_GetCurrentScene())
        scene->onInventoryClosed();
}

bool Inventory_IsOpen() {
    return inventory().isOpen();
}

// Goes through the functions above and not the manager, so that the scene is told here too.
// Closing this way passes no action to call afterwards.
void Inventory_Toggle() {
    if (Inventory_IsOpen())
        Inventory_Close();
    else
        Inventory_Open();
}

} // namespace adventure::Callbacks
