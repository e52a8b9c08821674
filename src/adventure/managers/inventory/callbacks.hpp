#pragma once

#include "adventure/item.hpp"
#include "adventure/managers/inventory/item_definition.hpp"
#include "platform/display/display_object.hpp"

namespace adventure::Callbacks {

/// Does nothing for an item that is held already or that the branch does not define.
void Inventory_AddItem(const std::string& id, bool silent = false);
void Inventory_AddAllItems();
void Inventory_RemoveItem(const std::string& id);
bool Inventory_HasItem(const std::string& id);
/// Whether or not it is still held.
bool Inventory_HasItemBeenPickedUp(const std::string& id);
/// Newest first.
std::vector<Item> Inventory_GetItems();
int Inventory_GetCollectedItemCount();
int Inventory_GetHeldItemCount();

/// Null for an unknown item. A change of branch replaces the definitions.
const ItemDefinition* Inventory_GetItemDefinition(const std::string& id);
/// A new image, which the caller owns.
Visual Inventory_GetItemIcon(const std::string& id);
GroupHandle Inventory_GetExamineImages();

/// These two give the items that were made; none when nothing happened.
std::vector<std::string> Inventory_CombineItems(const ItemDefinition& first, const ItemDefinition& second);
std::vector<std::string> Inventory_SplitItem(const ItemDefinition& item);

/// Announces the item, without making it the currently selected one.
void Inventory_SelectItem(const std::string& id);
OptionalText Inventory_GetCurrentlySelectedItem();
void Inventory_SetCurrentlySelectedItem(const OptionalText& id);

void Inventory_Open();
/// The screen goes in the next frame. `onClosed` is called only if it was there.
void Inventory_Close(Action onClosed = {});
bool Inventory_IsOpen();
void Inventory_Toggle();

} // namespace adventure::Callbacks
