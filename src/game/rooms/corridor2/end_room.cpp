/*
 * Shows the end room's two floors, whose stones, hatch and box are drawn from flags that the
 * close-ups keep under their own aliases. The ladder opens the way to the upper floor, and the
 * jar's light reveals what is there, from below as well as from above. Item uses set their flag
 * first and then change the picture themselves, since they do not enter the scene again.
 */
#include "game/rooms/corridor2/end_room.hpp"

#include "game/rooms/corridor2/brothers.hpp"

namespace game {
namespace {

constexpr double messageTime = 3000;

} // namespace

bool WallsView::isIn(const std::string& floor, int stone) const {
    const std::string wall = stoneWallAlias(floor);
    if (flag("buttonsSet", wall))
        return flag(numbered("button", stone, "Pressed"), wall) == 1;
    const auto start = data(floor + "FloorValues").list<int>();
    // Before the wall's first visit the pattern in this scene's own data decides: with 1, 0, 1,
    // stone 3 is in, and stone 4, past the end, is out.
    return stone <= std::ssize(start) && start[stone - 1] == 1;
}

void WallsView::showLowerStones() const {
    for (int stone = 1; stone <= 12; ++stone)
        show(numbered("stone", stone), isIn("bottom", stone));
}

void WallsView::showUpperWall(bool isLit) const {
    constexpr const char* topFloor = "endRoomTopFloor";
    for (const int stone : {4, 8, 12})
        show(numbered("button", stone), isLit && isIn("top", stone));
    show("hatchOpen", isLit && flag("hatchUnlocked", topFloor));
    show("boxOpen", isLit && flag("boxOpen", "endRoomTopFloorHatch"));
}

void EndRoom::onActivate() {
    const bool isLit{flag("jarPlaced", "endRoomTopFloor")};
    showLowerStones();
    showUpperWall(isLit);
    showIf("ladder", flag("ladderPlaced"));
    show("brackets", !flag("ladderPlaced"));
    show("lit", isLit);
    if (cameFrom({"corridor2End"}))
        Audio_PlaySound("genericDoorOpen");
}

// The ladder element leads to the lower wall's stones; the way up is topFloor, which stays shut
// until the ladder is placed.
void EndRoom::onElementPress(Element& pressed) {
    if (pressed.is("ladder"))
        Game_ChangeScene("endRoomBottomFloorPuzzle");
    else if (pressed.is("topFloor") && flag("ladderPlaced"))
        Game_ChangeScene("endRoomTopFloor");
    else if (pressed.is("topFloor"))
        Hud_CreateMessage("Description_EndRoom_NeedLadder", messageTime);
}

ItemUse EndRoom::onItemUse(Element&, const Item& item) {
    if (item.id != "ladder")
        return {};
    Inventory_RemoveItem("ladder");
    setFlag("ladderPlaced");
    show("ladder");
    hide("brackets");
    Audio_PlaySound("wrenchOnLadder");
    return true;
}

void TopFloor::onElementPress(Element& pressed) {
    if (!flag("jarPlaced"))
        Hud_CreateMessage("Description_EndRoom_TooDark", messageTime);
    else if (pressed.is("puzzle"))
        Game_ChangeScene("endRoomTopFloorPuzzle");
    else if (pressed.is("poster"))
        Game_ChangeScene("endRoomTopFloorPoster");
    else if (pressed.is("jar"))
        Hud_CreateMessage("Description_EndRoom_LeaveJar", messageTime);
}

ItemUse TopFloor::onItemUse(Element&, const Item& item) {
    // The night light stays in the inventory, and the answer depends on whether the player can see
    // the room yet.
    if (item.id == "nightLight") {
        return ItemUse::refused(flag("jarPlaced") ? "There isn't anywhere to plug it in."
                                                  : "I can't see anywhere to plug it in.");
    }
    if (item.id != "jarGlow")
        return {};
    Audio_PlaySound("phonePlace");
    setFlag("jarPlaced");
    updateVisuals();
    Inventory_RemoveItem("jarGlow");
    return true;
}

void TopFloor::updateVisuals() const {
    const bool isLit(flag("jarPlaced"));
    show("light", isLit);
    show("detail", isLit);
    showUpperWall(isLit);
}

} // namespace game
