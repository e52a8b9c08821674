#pragma once

#include "adventure/item.hpp"

namespace adventure::Callbacks {

void Inventory_AddItem(const std::string& id, bool silent = false);
void Inventory_RemoveItem(const std::string& id);
bool Inventory_HasItemBeenPickedUp(const std::string& id);
void Inventory_Close(Action onClosed = {});
Json Inventory_GetItemDefinition(const std::string& id);
std::vector<Item> Inventory_GetItems();

} // namespace adventure::Callbacks
