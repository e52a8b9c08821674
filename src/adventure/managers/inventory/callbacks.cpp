#include "adventure/managers/inventory/callbacks.hpp"

namespace adventure::Callbacks {

void Inventory_AddItem(const std::string&, bool) {}
bool Inventory_HasItemBeenPickedUp(const std::string&) {
    return {};
}
void Inventory_Close(Action) {}
Json Inventory_GetItemDefinition(const std::string&) {
    return {};
}
std::vector<Item> Inventory_GetItems() {
    return {};
}

} // namespace adventure::Callbacks
