/*
 * Plays the HUD and the inventory by touch, as a finger would, building on the lookups and waits
 * of GameSession. Finding an item opens the inventory and leaves it on that item's page, which
 * dragging and combining then rely on.
 */
#include "adventure/scenes/inventory/scene.hpp"
#include "support/game_session.hpp"

namespace adventure::test {
namespace {

std::optional<Point> slotOnThisPage(const std::string& item) {
    const Scene& screen = *Game_GetOverlayScene("inventory");
    // Slots count from 1 and the list from 0. The inventory must be open, since its scene is used
    // unchecked.
    const auto slot = screen.getScript<InventoryScreen>()->slotOf(item);
    return slot ? std::optional(screen.getElements("item")[*slot - 1]->getBounds().centre()) : std::nullopt;
}

} // namespace

void GameSession::dismissMessage() {
    if (Hud_HasActiveMessage())
        pilot->tap({display::contentCentre().x, 5});
}

void GameSession::pressHudButton(const std::string& name) {
    settle();
    if (!Hud_IsButtonVisible(name))
        dismissMessage();
    tap("hud/" + name);
}

Point GameSession::findInInventory(const std::string& item) {
    if (!Inventory_IsOpen())
        pressHudButton("inventory");
    if (!Inventory_IsOpen())
        throw std::runtime_error("the inventory does not open in " + sceneName());
    dismissMessage();
    // Turns back to the first page and then forward to the last, stopping where the item appears.
    // From page 2 of 3 that is 1, 2, 3; a hidden button ends each direction.
    for (const auto* button : {"inventory/previousPage", "inventory/nextPage"}) {
        while (!slotOnThisPage(item) && isShown(button))
            tap(button);
    }
    if (const auto slot = slotOnThisPage(item))
        return *slot;
    throw std::runtime_error("the inventory does not hold " + item);
}

void GameSession::closeInventory() {
    tap("inventory/close");
    pilot->frames(1);
}

void GameSession::useItem(const std::string& item, Point at) {
    // A drop where the drag began does nothing, so the item is gripped on the side away from the target.
    Point grip = findInInventory(item);
    grip.x += grip.x < at.x ? -12 : 12;
    pilot->down(grip);
    pilot->move({1, display::contentCentre().y});
    pilot->move(at);
    pilot->up(at);
    pilot->frames(1);
}

void GameSession::useItem(const std::string& item, const std::string& elementName, int n) {
    // The target is located with the inventory closed, so that its panel neither hides the element
    // nor shifts the point chosen on it. The drag opens it again.
    if (Inventory_IsOpen())
        closeInventory();
    useItem(item, pointOn(element(elementName, n)));
}

void GameSession::combineItems(const std::string& first, const std::string& second) {
    const Point from = findInInventory(first);
    // No page is turned for the second item, as that would make the first one's position stale.
    const auto to = slotOnThisPage(second);
    if (!to)
        throw std::runtime_error(second + " is not on the same page of the inventory as " + first);
    pilot->drag(from, *to);
    closeInventory();
}

} // namespace adventure::test
