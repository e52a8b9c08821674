/*
 * Runs the lobby, the hatch door and its padlock of sliders. A press moves one slider by a slot
 * and stores it as flags, and its arrival compares those flags with the required slots. When they
 * agree, the padlock sets padlockJustUnlocked and returns to the hatch door, which takes that
 * flag, sets padlockUnlocked and shows itself opening. The padlock's alias is also its scene name.
 */
#include "game/rooms/corridor2/corridor.hpp"

#include "game/rooms/rightWing/right_wing.hpp"
#include "platform/display/stage.hpp"

namespace game {
namespace {

constexpr const char* padlock = "corridor2HatchDoorPadlock";

int countSlots(const Element& slider) {
    return static_cast<int>(slider.field("slots").json().size());
}

// Slots count from 1, and their offsets from the centre of the content: with {-120, 40} first,
// slot 1 adds -120 to x and 40 to y.
Point placeOf(const Element& slider, int slot) {
    const Value offset = slider.field("slots")[slot - 1];
    return display::contentCentre() + Point{offset[0].valueOr(0.0), offset[1].valueOr(0.0)};
}

int indexOf(const Element& slider) {
    return slider.field("index").valueOr(1);
}

} // namespace

void Corridor2::onActivate() {
    setFlag("lightEnabled", false, "bathroomNotes");
    showIf("hatchOpen", flag("padlockUnlocked", padlock));
    showIf("workshopOpen", flag("keypadUnlocked", "corridor2RightRoom"));
}

void Corridor2::onElementPress(Element& pressed) {
    if (!pressed.is("right"))
        return;
    if (flag("keypadUnlocked", "corridor2RightRoom")) {
        Audio_PlaySound("genericDoorOpen");
        Game_ChangeScene("corridor2RightRoom");
    } else {
        Game_ChangeScene("corridor2RightRoomKeypad");
    }
}

ItemUse Corridor2::onItemUse(Element&, const Item& item) {
    return fitToTank(item, "corridor2OxygenTankO2Level");
}

void HatchDoor::onActivate() {
    if (!takeFlag("padlockJustUnlocked", padlock)) {
        showIf("open", flag("padlockUnlocked", padlock));
        return;
    }
    // Set before the wait, so that a player who presses or leaves early still finds the hatch
    // unlocked.
    setFlag("padlockUnlocked", true, padlock);
    hide("open");
    after(1000, [this] {
        show("open");
        Audio_PlaySound("safeOpen");
    });
}

void HatchDoor::onElementPress(Element& pressed) {
    if (pressed.is("door"))
        Game_ChangeScene(flag("padlockUnlocked", padlock) ? "corridor2MidPipeRoom" : padlock);
}

// The turn comes before the step: with four slots, a slider at 3 heading down goes to 4, then back
// to 3. A groove needs at least two slots.
void Padlock::Slider::advance(int slots) {
    if (slot == (isHeadingDown ? slots : 1))
        isHeadingDown = !isHeadingDown;
    slot += isHeadingDown ? 1 : -1;
}

void Padlock::onActivate() {
    int index = 0;
    // The order of the buttons must match their index fields, because slide looks sliders up by
    // that field.
    for (Element* button : elements("button")) {
        const int slots = countSlots(*button);
        Slider& slider = sliders_[++index];
        slider.slot = wholeNumberIn(flag(numbered("button", index, "Slot")), 1, slots).value_or(slots);
        slider.isHeadingDown = flag(numbered("button", index, "Direction")) == "down";
        store(index);
        button->setPosition(placeOf(*button, slider.slot));
    }
}

void Padlock::slide(Element& button) {
    if (!button.is("button"))
        return;
    const int index = indexOf(button);
    Slider& slider = sliders_[index];
    if (slider.isSliding)
        return;
    slider.advance(countSlots(button));
    // Stored before it moves, so a slider on its way already counts at its target when another
    // arrives.
    store(index);
    slider.isSliding = true;
    // The captured reference stays valid, as a std::map does not move its entries.
    const auto arrive = [this, &slider] {
        slider.isSliding = false;
        Audio_PlaySound("abacusClick");
        checkCurrentSequence();
    };
    const Point target = placeOf(button, slider.slot);
    animate(button.getVisual(),
            {.time = data("slideTime").valueOr(0.0), .x = target.x, .y = target.y, .onComplete = arrive});
}

void Padlock::store(int index) const {
    const Slider& slider = sliders_.at(index);
    setFlag(numbered("button", index, "Slot"), slider.slot);
    setFlag(numbered("button", index, "Direction"), slider.isHeadingDown ? "down" : "up");
}

void Padlock::checkCurrentSequence() const {
    int index = 0;
    for (const int slot : data("requiredSequence").list<int>()) {
        if (flag(numbered("button", ++index, "Slot")) != slot)
            return;
    }
    // Two sliders that arrive together open it once.
    if (!flag("padlockJustUnlocked"))
        onCorrectSequence();
}

void Padlock::onCorrectSequence() const {
    const double slideTime = data("slideTime").valueOr(0.0);
    setFlag("padlockJustUnlocked");
    playAfter(slideTime, "safeUnlock");
    leaveAfter(3 * slideTime, "corridor2HatchDoor");
}

} // namespace game
