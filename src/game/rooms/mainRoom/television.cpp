/*
 * Runs the television's close-up, where four dials must match a required list while the set is on.
 * Dial positions, power and the tuned state live in flags, and the scene is redrawn from them on
 * activation. Turning a dial stores and draws its next position; with the set on it also flashes
 * that dial's indicator and compares all four. A match sets the tuned flag, which ends the hissing
 * and stops the dials from turning.
 */
#include "game/rooms/mainRoom/television.hpp"

#include "adventure/elements/controls.hpp"
#include "game/patterns/touches.hpp"

namespace game {
namespace {

struct Indicator {
    const char* name;
    Colour colour;
};

/// In the order of the dials.
constexpr std::array indicators{
    Indicator{"channel", {13 / 155.0, 133 / 255.0, 250 / 255.0, 0.9}},
    Indicator{"volume", {241 / 255.0, 44 / 255.0, 39 / 255.0, 0.9}},
    Indicator{"brightness", {128 / 255.0, 234 / 255.0, 39 / 255.0, 0.9}},
    Indicator{"contrast", {246 / 255.0, 243 / 255.0, 38 / 255.0, 0.9}},
};
constexpr int dialCount = indicators.size();
constexpr int positions = 12;
constexpr Size knobSize{67, 65};
constexpr Size levelSize{241, 40};

std::string positionFlag(int dial) {
    return numbered("dial", dial, "Rotation");
}

} // namespace

void Television::onActivate() {
    hideIndicators();
    for (int dial = 1; dial <= dialCount; ++dial)
        showDial(dial, position(dial));
    show("missingDial", !flag("dialReplaced"));
    show("clue", isTelevisionTuned());
    show("onButtonClue", isTelevisionTuned());
    showPower();
    // The neighbouring scenes use the quiet sound area by default, but this one is built with
    // tvStatic, so the base call below does not stop the quiet one.
    Audio_StopSoundArea("tvStaticQuiet");
    NearTelevision::onActivate();
}

void Television::onElementPress(Element& pressed) {
    if (pressed.is("missingDial"))
        Hud_CreateMessage("Description_MainRoom_TV_MissingDial", 3000);
    else if (pressed.is("onButton"))
        togglePower();
    else if (pressed.is("dial") && !isTelevisionTuned())
        turnDial(wholeNumberIn(pressed.field("index"), 1, dialCount).value_or(1));
    else if (pressed.is("screen"))
        Hud_CreateMessage("Description_MainRoom_TV_Screen", 3500);
    else if (pressed.is("clue"))
        Hud_CreateMessage("Description_MainRoom_TV_Clue", 3500);
}

// The item is the one that WarRoomHatch hands out. It is used up only on the gap; other pairs
// return an empty answer and change nothing.
ItemUse Television::onItemUse(Element& target, const Item& item) {
    if (item.id != "dial" || !target.is("missingDial"))
        return {};
    Audio_PlaySound("addTVDial");
    setFlag("dialReplaced");
    Inventory_RemoveItem(item.id);
    target.hide();
    return true;
}

OptionalText Television::getPhotoStatusText() {
    return flag("dialReplaced") ? "PhotoNote_TV_DialReplaced" : "PhotoNote_TV_DialMissing";
}

int Television::position(int dial) const {
    return wholeNumberIn(flag(positionFlag(dial)), 1, positions).value_or(1);
}

// Stores the position as well as drawing it, so an unset or out-of-range flag becomes 1 on
// activation. The raise keeps the knob picture from covering the gap and the clues.
void Television::showDial(int dial, int position) {
    PictureSlot& knob = knobs_.try_emplace(dial, scene).first->second;
    knob.show(fmt::format("dials/dial{}-{}.png", dial, position), knobSize, nth(elements("dial"), dial).getPosition());
    setFlag(positionFlag(dial), position);
    for (const char* name : {"missingDial", "clue", "onButtonClue"})
        element(name).toFront();
}

void Television::turnDial(int dial) {
    // Steps forward and wraps: 11 % 12 + 1 gives 12, 12 % 12 + 1 gives 1. showDial stores the
    // result, so the reads below see the new position.
    showDial(dial, position(dial) % positions + 1);
    Audio_PlaySound("safeClick");
    if (isTelevisionOn()) {
        setText(dial, position(dial));
        checkCurrentSequence();
    }
}

void Television::togglePower() {
    Audio_PlaySound("tvButton");
    // Switching off leaves the timer alone: the frame goes now, and the next tick finds the flag
    // off and ends the run.
    static_.removeFrame();
    setFlag("tvOn", !isTelevisionOn());
    showPower();
    show("clue", isTelevisionOn() && isTelevisionTuned());
    if (isTelevisionOn()) {
        Audio_PlaySoundArea("tvStatic", true);
    } else {
        Audio_StopSoundArea("tvStatic");
        element<Label>("label").setText("");
        hideIndicators();
    }
}

void Television::showPower() {
    const bool isOn = isTelevisionOn();
    show("staticBack", isOn);
    // Only the alpha changes, since the button must still take the press that switches the set on.
    for (const char* name : {"onButton", "onButtonClue"})
        element(name).getVisual()->alpha = isOn ? 1 : invisibleAlpha;
    if (isOn)
        static_.animateTV();
    updateHissing();
}

void Television::setText(int dial, int level) {
    hideIndicators();
    const auto& [name, colour] = indicators.at(dial - 1);
    const auto showBriefly = [&](const Visual& picture) {
        picture->isVisible = true;
        picture->alpha = 1;
        picture.as<PaintedObject>()->fill = colour;
        return animate(picture, {.time = 1000, .delay = 1000, .alpha = 0});
    };
    const Visual& emblem = element(name).getVisual();
    indicatorFade_ = showBriefly(emblem);
    // Position 12 shows the emblem alone; 1 to 11 get a number beside it.
    if (level == positions)
        return;
    const Point beside = emblem->position() + Point{(emblem->width() + levelSize.width) / 2, -5};
    level_ = levelSlot_.show(numbered("digits/", level, ".png"), levelSize, beside);
    showBriefly(level_);
}

void Television::hideIndicators() {
    indicatorFade_.cancel();
    levelSlot_.clear();
    for (const Indicator& indicator : indicators)
        hide(indicator.name);
}

// Runs after each new frame of static. Each toFront goes above the one before, so the order of the
// names is the stacking order.
void Television::raiseAboveStatic() {
    for (const char* name : {"screen", "clue", "label", "brightness", "volume", "channel", "contrast", "onButtonClue"})
        element(name).toFront();
    level_->toFront();
}

void Television::checkCurrentSequence() {
    std::vector<int> current;
    for (int dial = 1; dial <= dialCount; ++dial)
        current.push_back(position(dial));
    if (current == data("requiredSequence").list<int>())
        onCorrectSequence();
}

void Television::onCorrectSequence() {
    // Set at once, so that no dial can be turned in the half second before the hiss stops and the
    // clue appears.
    setFlag("tvUnlocked");
    updateHissing();
    after(500, [this] {
        Audio_StopSoundArea("tvStatic");
        show("clue");
        show("onButtonClue");
    });
}

// A row of the sound-area table can test only one flag.
void Television::updateHissing() const {
    setFlag("tvHissing", isTelevisionNoisy());
}

} // namespace game
