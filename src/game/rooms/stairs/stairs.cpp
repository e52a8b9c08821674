/*
 * Handles the foot of the stairs with its barrel and box, the locked box seen close up, and the
 * view half-way up. Presses and items change flags or the inventory, and showState draws the foot
 * of the stairs from those alone, so it has to follow each change made there. Both places where
 * the star key fits go through turnStarKey, which is told what to do once the door has opened.
 */
#include "game/rooms/stairs/stairs.hpp"

#include "game/patterns/locks.hpp"

namespace game {
namespace {

void turnStarKey(Action onOpened) {
    Inventory_RemoveItem("starKey");
    Audio_PlaySound("genericDoorUnlock");
    // Set at once and not with the timer, so a press on the box during the wait of 500 already
    // leads to the open box.
    Scene_SetFlag("radBoxOpen", true, "stairsBottom");
    Scene_NewTimer(500, [onOpened = std::move(onOpened)] {
        Audio_PlaySound("cabinetOpen");
        onOpened();
    });
}

} // namespace

void StairsBottom::onElementPress(Element& pressed) {
    if (pressed.is("box")) {
        Game_ChangeScene(flag("radBoxOpen") ? "stairsRadBox" : "stairsRadBoxLocked");
    } else if (pressed.is("barrel")) {
        Hud_CreateMessage(
            flag("barrelLidOff") ? "Description_Stairs_Barrel_LidOff" : "Description_Stairs_Barrel_LidJammed", 3500);
    }
}

ItemUse StairsBottom::onItemUse(Element& target, const Item& item) {
    if (target.is("barrel"))
        return useOnBarrel(item);
    if (!target.is("box") || item.id != "starKey")
        return {};
    turnStarKey([this] { showState(); });
    return true;
}

ItemUse StairsBottom::useOnBarrel(const Item& item) {
    // The lid decides what fits: until it is off only the crowbar is taken, and the jar and
    // sponges are refused.
    if (!flag("barrelLidOff")) {
        if (item.id != "crowbar")
            return {};
        Inventory_RemoveItem("crowbar");
        setFlag("barrelLidOff");
        Audio_PlaySound("oilDrumLid");
    } else if (item.id == "jar") {
        makeItem("jar", "jarGlow", "Item_JarGlow_OnPickup", 2500);
        Audio_PlaySound("jarFill");
    } else if (item.id == "sponge" || item.id == "wetSponge") {
        Hud_CreateMessage("Description_Stairs_Barrel_LidOff", 2500);
    } else {
        return {};
    }
    showState();
    return true;
}

void StairsBottom::showState() const {
    const bool isLidOff(flag("barrelLidOff"));
    const bool isBoxOpen(flag("radBoxOpen"));
    show("lidOff", isLidOff);
    show("glowTaken", isLidOff && Inventory_HasItemBeenPickedUp("jarGlow"));
    show("doorOpen", isBoxOpen);
    // Shown as well as lidOff and doorOpen, not instead of them, when both are true.
    show("doorOpenLidOff", isBoxOpen && isLidOff);
}

void StairsMid::onActivate() {
    showIf("windowClean", flag("windowCleaned", "stairsDoor"));
    show("lockOpen", isLockOpen(1));
    // Every lock, not only the first, so that the view up the stairs agrees with the door itself.
    for (int lock = 2; lock <= lockCount; ++lock)
        show(numbered("lockOpen-", lock), isLockOpen(lock));
}

void RadBoxLocked::onElementPress(Element&) {
    // Silent once the key has turned, while the change of scene is still pending.
    if (!flag("radBoxOpen", "stairsBottom"))
        Hud_CreateMessage("Description_Stairs_RadBox_Locked", 3000);
}

ItemUse RadBoxLocked::onItemUse(Element&, const Item& item) {
    if (item.id != "starKey")
        return {};
    turnStarKey([] { Game_ChangeScene("stairsBottom"); });
    return true;
}

} // namespace game
