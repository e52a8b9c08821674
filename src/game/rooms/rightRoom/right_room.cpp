/*
 * Handles the keypad that unlocks the workshop and the desk drawer inside it. The keypad collects
 * one symbol per released key, shows stars, and judges the entry once it is as long as the
 * required sequence; timed messages then lead into the workshop or back to an empty display. The
 * desk uses a single element for opening the drawer and for taking the book.
 */
#include "game/rooms/rightRoom/right_room.hpp"

#include "adventure/elements/controls.hpp"
#include "game/patterns/touches.hpp"

namespace game {
namespace {

constexpr const char* workshop = "corridor2RightRoom";

} // namespace

void Keypad::onActivate() {
    entry_.clear();
    isDisabled_ = false;
    requiredSequence_ = Scene_GetData("requiredSequence");
}

void Keypad::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!touched.is("button"))
        return;
    const bool isListening = !isDisabled_ && !flag("keypadUnlocked", workshop);
    if (touch.phase == TouchPhase::Began) {
        if (!isListening)
            return;
        Audio_PlaySound("keypadButton");
    } else if (touched.getVisual()->alpha < 1) {
        return; // Pressed while the keypad was not listening.
    }
    // A key that a second finger held through the verdict is still let go, but does not count.
    if (!clickInvisibleButton(touched, touch) || !isListening)
        return;
    entry_.add(touched.field("index").json());
    showEntry();
    checkCurrentSequence();
}

void Keypad::checkCurrentSequence() {
    // For a code of four symbols, the first three releases end here and the fourth is judged.
    if (entry_.entries().size() < codeLength())
        return;
    if (entry_.endsWith(requiredSequence_))
        onCorrectSequence();
    else
        onIncorrectSequence();
}

void Keypad::onCorrectSequence() {
    // Set before the messages start, so that further keys are ignored during the 2.5 seconds until
    // the scene changes.
    setFlag("keypadUnlocked", true, workshop);
    announceAfter(500, "computerYes", "Description_Corridor2_RoomRight_Keypad_Granted");
    announceAfter(1500, "genericDoorUnlock", "Description_Corridor2_RoomRight_Keypad_Welcome");
    after(2500, [this] {
        display("");
        Game_ChangeScene(workshop);
    });
}

void Keypad::onIncorrectSequence() {
    // Keys stay dead for 1.5 seconds, until the refusal has been shown and wiped. Without this,
    // new stars would be overwritten by it.
    isDisabled_ = true;
    entry_.clear();
    announceAfter(500, "computerNo", "Description_Corridor2_RoomRight_Keypad_Denied");
    after(1500, [this] {
        display("");
        isDisabled_ = false;
    });
}

std::size_t Keypad::codeLength() const {
    return json::elements(requiredSequence_.json()).size();
}

void Keypad::showEntry() const {
    display(std::string(entry_.entries().size(), '*'));
}

void Keypad::display(const std::string& text) const {
    element<Label>("label").setText(text);
}

void Keypad::announceAfter(double delay, const std::string& sound, const std::string& verdict) const {
    after(delay, [this, sound, verdict] {
        Audio_PlaySound(sound);
        display(Language_GetString(verdict).value_or(verdict));
    });
}

void WorkshopDesk::onActivate() {
    setDrawerOpen(false);
}

void WorkshopDesk::onElementPress(Element& pressed) {
    if (!pressed.is("book"))
        return;
    // The first press opens the drawer, the second takes the book and shuts it. From then on the
    // element only gives a message.
    if (flag("drawerOpened")) {
        Inventory_AddItem("fakeBook");
        setDrawerOpen(false);
    } else if (Inventory_HasItemBeenPickedUp("fakeBook")) {
        Hud_CreateMessage("Description_RightRoom_DeskDrawer", 3500);
    } else {
        setDrawerOpen(true);
        Audio_PlaySound("drawerOpen");
    }
}

void WorkshopDesk::setDrawerOpen(bool isOpen) const {
    setFlag("drawerOpened", isOpen);
    // The element must stay touchable while the drawer is shut, because a press on it is what
    // opens the drawer.
    showTouchable(element("book"), isOpen);
}

} // namespace game
