/*
 * Runs the left wing, the toy saucer and the pantry with its window. The rooms share their state
 * through flags stored under scene names, so an act in one shows in another when that one is next
 * activated. Pictures are set from the flags on activation and then changed along with them.
 */
#include "game/rooms/leftWing/left_wing.hpp"

namespace game {

void LeftWing::onActivate() {
    showIf("doorOpen", flag("doorOpen"));
    // The phone box stands in the pantry window, so from here it shows only through the open door.
    show("phone", flag("doorOpen") && flag("phoneboxPlaced", "corridor2PantryWindow"));
    showIf("alien", flag("alienPlaced", "corridor2LeftShip"));
    show("globeOpen", false);
    show("vodka", false);
    // The lock leaves this flag on a match. It is turned into the lasting globeOpen at once, while
    // the picture and sound wait 500; later visits reveal the globe without delay.
    if (takeFlag("globeJustOpened", "corridor2LeftGlobe")) {
        setFlag("globeOpen", true, "corridor2LeftGlobe");
        after(500, [this] { revealGlobe(); });
        playAfter(500, "globeOpen");
    } else if (flag("globeOpen", "corridor2LeftGlobe")) {
        revealGlobe();
    }
}

void LeftWing::onElementPress(Element& pressed) {
    if (pressed.is("door"))
        pressDoor();
    else if (pressed.is("globe"))
        Game_ChangeScene(flag("globeOpen", "corridor2LeftGlobe") ? "corridor2LeftGlobe" : "corridor2LeftGlobeLock");
}

ItemUse LeftWing::onItemUse(Element& target, const Item& item) {
    if (item.id != "key" || !target.is("door"))
        return {};
    Audio_PlaySound("genericDoorUnlock");
    Inventory_RemoveItem(item.id);
    setFlag("doorUnlocked", true);
    after(500, [this] { openDoor(); });
    return true;
}

// The door has three states: open leads into the pantry, unlocked but shut is opened by this
// press, and locked gives a sound and a message.
void LeftWing::pressDoor() const {
    if (flag("doorOpen")) {
        Game_ChangeScene("corridor2Pantry");
    } else if (flag("doorUnlocked")) {
        openDoor();
    } else {
        Audio_PlaySound("genericDoorLocked");
        Hud_CreateMessage("Description_PantryDoor_Locked", 3000);
    }
}

void LeftWing::openDoor() const {
    // A quick press can open it before the key has finished turning.
    if (flag("doorOpen"))
        return;
    setFlag("doorOpen", true);
    show("doorOpen", true);
    Audio_PlaySound("genericDoorOpen");
}

void LeftWing::revealGlobe() const {
    show("globeOpen", true);
    show("vodka", !Inventory_HasItemBeenPickedUp("vodka"));
}

void Saucer::onActivate() {
    hide("light");
    showIf("alien", flag("alienPlaced"));
}

void Saucer::onElementPress(Element& pressed) {
    if (!pressed.is("light") && !pressed.is("back"))
        return;
    if (flag("alienPlaced"))
        animateLights();
    else
        Hud_CreateMessage("Description_AlienCraft", 3500);
}

ItemUse Saucer::onItemUse(Element&, const Item& item) {
    // The target is not checked, so the alien can be used on anything in this scene.
    if (item.id != "alien")
        return {};
    Audio_PlaySound("phonePlace");
    setFlag("alienPlaced", true);
    show("alien", true);
    animateLights();
    Inventory_RemoveItem(item.id);
    return true;
}

void Saucer::animateLights() {
    // A press during the sequence is ignored; otherwise a second chain of timers would run
    // alongside the first.
    if (!isPlaying_)
        showStep(0);
}

// Shows one light and schedules the next step. With a sequence of {3, 1}, step 0 lights entry 3,
// step 1 lights entry 1, and step 2 is past the end, so no light is shown and isPlaying_ becomes
// false, which allows a replay.
void Saucer::showStep(std::size_t step) {
    const auto sequence = Scene_GetData("lightSequence").list<int>();
    hide("light");
    isPlaying_ = step < sequence.size();
    if (isPlaying_) {
        nth(elements("light"), sequence[step]).show();
        Audio_PlaySound("lightBeep");
        after(Scene_GetData("lightTime").valueOr(0.0), [this, step] { showStep(step + 1); });
    }
    element("alien").toFront();
}

void Pantry::onActivate() {
    // The window inherits this method, so the flag's scene is named in full and both rooms read
    // the same flag.
    showIf("phone", flag("phoneboxPlaced", "corridor2PantryWindow"));
}

void PantryWindow::placePhoneBox() const {
    Audio_PlaySound("phonePlace");
    Inventory_RemoveItem("phoneBox");
    setFlag("phoneboxPlaced", true, "corridor2PantryWindow");
    show("phone", true);
}

void PantryWindow::onElementPress(Element& pressed) {
    if (!pressed.is("back"))
        return;
    Hud_CreateMessage(flag("phoneboxPlaced") ? "Description_Pantry_PhoneBoxPlaced" : "Description_Pantry_BlueLight",
                      3500);
}

ItemUse PantryWindow::onItemUse(Element&, const Item& item) {
    if (item.id != "phoneBox")
        return {};
    placePhoneBox();
    return true;
}

} // namespace game
