#include "game/rooms/corridor2/end_room.hpp"

namespace game {
namespace {

constexpr double messageTime = 3000;

} // namespace

void LowerWallView::showStones() const {
    constexpr const char* wall = "endRoomBottomFloorPuzzle";
    const bool isTouched{flag("buttonsSet", wall)};
    const auto start = data("bottomFloorValues").list<int>();
    for (int stone = 1; stone <= std::ssize(start); ++stone) {
        const bool isIn = isTouched ? flag(numbered("button", stone, "Pressed"), wall) == 1 : start[stone - 1] == 1;
        show(numbered("stone", stone), isIn);
    }
}

void EndRoom::onActivate() {
    showStones();
    showIf("ladder", flag("ladderPlaced"));
    show("brackets", !flag("ladderPlaced"));
    showIf("lit", flag("jarPlaced", "endRoomTopFloor"));
    if (cameFrom({"corridor2End"}))
        Audio_PlaySound("genericDoorOpen");
}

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
    show("hatchOpen", isLit && flag("hatchUnlocked"));
    show("boxOpen", isLit && flag("boxOpen", "endRoomTopFloorHatch"));
    // Sacking hangs over the wall's other stones.
    for (const int stone : {4, 8, 12})
        show(numbered("button", stone),
             isLit && flag(numbered("button", stone, "Pressed"), "endRoomTopFloorPuzzle") == 1);
}

} // namespace game
