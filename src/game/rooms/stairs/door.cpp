/*
 * Plays a short timed scene at the door when a lock has just been opened, and lets the window be
 * wiped and looked through. onActivate starts the chain, reveal shows the lock and
 * returnToUnlocker sends the player back, while the last lock leads to the ending instead.
 * Progress is kept in flags, which each activation reads again.
 */
#include "game/rooms/stairs/door.hpp"

#include "game/objects/radio.hpp"
#include "game/objects/walkie_talkie.hpp"
#include "game/patterns/locks.hpp"

namespace game {
namespace {

void turnRadioDown() {
    Scene_SetFlag("listeningToWalkieTalkie", true, "bedroomRadio");
    if (auto* radio = findRadio())
        radio->tune();
}

} // namespace

void StairsDoor::onActivate() {
    animationTime_ = data("animationTime").valueOr(1000.0);
    showIf("windowClear", flag("windowCleaned"));
    for (int lock = 1; lock <= lockCount; ++lock)
        show(numbered("lock", lock), isLockOpen(lock));

    for (int lock = 1; lock <= lockCount; ++lock) {
        // The loop returns at the first lock it finds, so one visit shows one lock and a second
        // fresh one waits for the next activation.
        if (takeFlag(numbered("lock", lock, "JustUnlocked"))) {
            setFlag(numbered("lock", lock, "Unlocked"));
            turnRadioDown();
            after(animationTime_, [this, lock] { reveal(lock); });
            return;
        }
    }
    // The player left before the ending could start.
    if (countOpenLocks() == lockCount)
        after(animationTime_, startEnding);
}

// With the default time of 1000, the beep comes 1000 after activation, the unlock sound and
// picture at 1500, and the return at 4050 (1500 + 2.55 * 1000).
void StairsDoor::reveal(int lock) {
    if (lock == lockCount) {
        turnRadioDown();
        return startEnding();
    }
    Audio_PlaySound("finalDoorBeep");
    after(animationTime_ / 2, [this, lock] {
        Audio_PlaySound("finalDoorLockUnlock");
        show(numbered("lock", lock));
        after(2.55 * animationTime_, [this, lock] { returnToUnlocker(lock); });
    });
}

void StairsDoor::returnToUnlocker(int lock) {
    // A stored name that fits no scene gives way to stairsMid, so that the return has somewhere to
    // go.
    const std::string stored = flag("sceneBeforeCinematic").valueOr("");
    Game_ChangeScene(Scene_GetSceneFromAlias(stored) ? stored : "stairsMid");
    if (auto* walkieTalkie = findWalkieTalkie())
        walkieTalkie->doConversation(numbered("lock", countOpenLocks()), true);
    setFlag(numbered("lock", lock, "MessageSeen"));
}

void StairsDoor::onElementPress(Element& pressed) {
    if (!pressed.is("window"))
        return;
    if (flag("windowCleaned"))
        Game_ChangeScene("stairsDoorWindow");
    else
        Hud_CreateMessage("Description_Stairs_Window_Dirty", 3000);
}

ItemUse StairsDoor::onItemUse(Element& target, const Item& item) {
    if (target.is("window") && item.id == "sponge") {
        Hud_CreateMessage("Description_Stairs_Window_SpongeDry", 2000);
        return true;
    }
    if (target.is("window") && item.id == "wetSponge") {
        Audio_PlaySound("windowWipe");
        Inventory_RemoveItem("wetSponge");
        setFlag("windowCleaned");
        show("windowClear");
        // The fade to 1 needs a hidden start, or the clean pane would be seen at full strength at
        // once.
        element("windowClear").getVisual()->alpha = 0;
        scene.fadeElement("windowClear", 1, 1500);
        return true;
    }
    return {};
}

OptionalText StairsDoor::getPhotoStatusText() {
    return flag("windowCleaned") ? "PhotoNote_Door_CleanWindow" : "PhotoNote_Door_DirtyWindow";
}

} // namespace game
