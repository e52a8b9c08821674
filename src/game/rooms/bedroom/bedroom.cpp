/*
 * Works out what the bunk bed and the room around it show from flags that several scenes share.
 * Handlers change a flag or the inventory first and then call redraw(), which sets the pictures
 * from the flags afresh. Bedroom and Bed extend the redraw() of BunkView and call it first, so
 * ladder and light follow the same rules in both views.
 */
#include "game/rooms/bedroom/bedroom.hpp"

#include "game/patterns/touches.hpp"

namespace game {
namespace {

constexpr const char* bed = "bedroomBed";

} // namespace

bool BunkView::isLadderPresent() const {
    // At first neither flag is set and the ladder stands. The wrench sets ladderRemoved and it is
    // gone; ladderReplaced brings it back although ladderRemoved is still set.
    return !flag("ladderRemoved", "bedroom") || flag("ladderReplaced", "bedroom");
}

bool BunkView::isLit() const {
    return static_cast<bool>(flag("lightInserted", bed));
}

bool BunkView::isBrickOut() const {
    return static_cast<bool>(flag("brickRemoved", bed));
}

void BunkView::redraw() const {
    showTouchable(element("ladder"), isLadderPresent() && !isLit());
    showTouchable(element("ladderLight"), isLadderPresent() && isLit());
    show("backLight", isLit());
    show("brickLight", isLit() && isBrickOut());
}

ItemUse BunkView::onItemUse(Element& target, const Item& item) {
    if (item.id != "wrench" || !isLadder(target))
        return {};
    makeItem(item.id, "ladder", "Item_Ladder_OnPickup", 2500);
    setFlag("ladderRemoved", true, "bedroom");
    // Without this, a ladder that had been put back once would still count as present after it is
    // taken off again.
    setFlag("ladderReplaced", false, "bedroom");
    // A virtual call, so the open view updates its own pictures as well.
    redraw();
    Audio_PlaySound("wrenchOnLadder");
    return true;
}

void Bedroom::onActivate() {
    setFlag("radioSliderPlaced");
    redraw();
}

void Bedroom::redraw() const {
    BunkView::redraw();
    showTouchable(element("brickLightLadder"), isLadderPresent() && isLit() && isBrickOut());
    show("ventOpen", static_cast<bool>(flag("ventRemoved", "bedroomDrawersVent")));
    const bool on{flag("radioOn")};
    // One of four radio pictures shows at a time, chosen by power and by the night light.
    show("radioOn", on && !isLit());
    show("radioOnLight", on && isLit());
    show("radioOff", !on && !isLit());
    show("radioOffLight", !on && isLit());
    show("animalBoxOpen", isAnimalBoxOpen());
}

bool Bedroom::isAnimalBoxOpen() const {
    return static_cast<bool>(flag("boxOpen", "bedroomAnimalBox"));
}

void Bedroom::onElementPress(Element& pressed) {
    if (isLadder(pressed))
        Game_ChangeScene(bed);
    else if (pressed.is("animalBox") || pressed.is("animalBoxOpen"))
        Game_ChangeScene(isAnimalBoxOpen() ? "bedroomAnimalBoxOpen" : "bedroomAnimalBox");
}

void Bed::redraw() const {
    BunkView::redraw();
    const bool holeSeen = isLit() && isBrickOut();
    // Without the night light the hole is still there, only dark.
    show("brickDark", !isLit() && isBrickOut());
    show("crowbar", holeSeen && !Inventory_HasItemBeenPickedUp("crowbar"));
    show("advert", holeSeen && !Inventory_HasItemBeenPickedUp("advertLeft"));
}

void Bed::onElementPress(Element& pressed) {
    if (pressed.is("looseBrick") && isLit())
        pressBrick();
    else if (pressed.is("plug"))
        pressPlug();
}

void Bed::pressBrick() const {
    // The first press takes the brick out; a later one, with the hole open, leads into it.
    if (isBrickOut()) {
        Game_ChangeScene("bedroomBedHole");
        return;
    }
    setFlag("brickRemoved");
    redraw();
    Audio_PlaySound("brickRemoved");
}

void Bed::pressPlug() const {
    if (!isLit()) {
        Hud_CreateMessage("Description_PlugSocket", 5000);
        return;
    }
    setFlag("lightInserted", false);
    Inventory_AddItem("nightLight");
    redraw();
}

ItemUse Bed::onItemUse(Element& target, const Item& item) {
    // Other items go to the base class, so that the wrench works on the ladder here too.
    if (item.id != "nightLight" || !target.is("plug"))
        return BunkView::onItemUse(target, item);
    Audio_PlaySound("nightLightIn");
    Inventory_RemoveItem(item.id);
    setFlag("lightInserted");
    redraw();
    return true;
}

void BedBook::onActivate() {
    showIf("complete", flag("bookComplete"));
    if (cameFrom({bed}))
        Audio_PlaySound("bookOpen");
}

void BedBook::onElementPress(Element&) {
    Hud_CreateMessage(
        flag("bookComplete") ? "Description_Bedroom_Book_Complete" : "Description_Bedroom_Book_Incomplete", 3500);
}

ItemUse BedBook::onItemUse(Element&, const Item& item) {
    if (item.id != "poem")
        return {};
    setFlag("bookComplete");
    // onActivate() has already run for this visit, so the mended page must be shown here.
    show("complete");
    Inventory_RemoveItem(item.id);
    Audio_PlaySound("genericPaper");
    return true;
}

} // namespace game
