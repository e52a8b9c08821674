/*
 * Runs the corridor, whose doors and pictures follow flags kept by the rooms around it, and the
 * bedroom door's lock. A touch on the lock changes one row's value by one, updateRow stores it as
 * a flag and redraws the row, and isSolved then reads those flags back. The flags are the rows'
 * only state, so they must be written before the check.
 */
#include "game/rooms/corridor1/corridor.hpp"

#include "game/patterns/touches.hpp"
#include "platform/base/random.hpp"

namespace game {
namespace {

constexpr int rows = 5;
constexpr int highestValue = 11;

// Squares count from 1. In a row of ten, value 2 lights 1, 2, 8, 9 and 10, and so does value 8:
// values 0 to 5 look the same as 6 to 11.
bool isLit(int square, int value) {
    return value <= 5 ? square <= value || square >= value + 6 : square >= value || square <= value - 6;
}

} // namespace

void Corridor1::onActivate() {
    const bool isBookcaseOpen(flag("bookcaseUnlocked", "corridor1Bookcase"));
    show("door", isBookcaseOpen);
    show("book", flag("bookReplaced", "corridor1Bookcase") && !isBookcaseOpen);
    show("frame", !flag("frameRemoved"));
    showIf("doorOpen", flag("doorUnlocked", "corridor1BedroomLock"));
    showIf("safeOpen", flag("safeUnlocked", "corridor1Safe"));
    if (flag("broadcastHeard", "mainRoom") && !flag("babysittingStoryHeard", "mainRoom"))
        setFlag("canPlayBabysitterChat", true, "mainRoom");
}

void Corridor1::onElementPress(Element& pressed) {
    if (pressed.is("frame")) {
        setFlag("frameRemoved");
        Audio_PlaySound("paintingDrop");
        hide("frame");
        after(500, [] { Hud_CreateMessage("Description_Corridor_PaintingFall", 3000); });
    } else if (pressed.is("left")) {
        Game_ChangeScene(flag("doorUnlocked", "corridor1BedroomLock") ? "bedroom" : "corridor1BedroomLock");
    }
}

void RowLock::onActivate() {
    // A row with no usable saved value starts at random, and updateRow stores that start, so the
    // next visit finds it again.
    for (int row = 1; row <= rows; ++row)
        updateRow(row, valueOf(row).value_or(rng::integer(1, highestValue - 1)));
}

void RowLock::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!touched.is("button") || !clickInvisibleButton(touched, touch))
        return;
    Audio_PlaySound("keypadButton");
    const int row = touched.field("index").valueOr(1);
    updateRow(row, std::clamp(valueOf(row).value_or(0) + (touched.field("side") == "left" ? 1 : -1), 0, highestValue));
    if (isSolved()) {
        setFlag("doorUnlocked");
        playAfter(500, "genericDoorUnlock");
        leaveAfter(1000, "corridor1");
    }
}

std::optional<int> RowLock::valueOf(int row) const {
    return wholeNumberIn(flag(numbered("row", row, "Value")), 0, highestValue);
}

void RowLock::updateRow(int row, int value) const {
    setFlag(numbered("row", row, "Value"), value);
    int place = 0;
    for (Element* square : elements("square")) {
        if (square->field("row") == row)
            square->setVisible(isLit(++place, value));
    }
}

// Each row has a list of accepted values, as two values can look alike. A row without a valid
// value matches none.
bool RowLock::isSolved() const {
    return std::ranges::all_of(std::views::iota(1, rows + 1), [this](int row) {
        return std::ranges::count(data("requiredSequence")[row - 1].list<int>(), valueOf(row)) > 0;
    });
}

} // namespace game
