/*
 * Links the closed oven with its keypad through flags. The keypad stores a count for each mode,
 * and when the required counts all match it sets microwaveJustUnlocked on the oven's scene and
 * goes back there. The oven takes that flag on activation, records the lasting microwaveUnlocked
 * and moves on to the open oven.
 */
#include "game/rooms/kitchen/microwave.hpp"

#include "adventure/elements/controls.hpp"
#include "game/patterns/touches.hpp"
#include "platform/base/strings.hpp"

namespace game {
namespace {

constexpr const char* oven = "kitchenMicrowave";
constexpr const char* openOven = "kitchenMicrowaveOpen";
constexpr const char* startMode = "SELECT CATEGORY";
constexpr int highestCount = 9999;

std::string countFlag(const std::string& mode) {
    return "currentValue-" + mode;
}

// Ignores case, so the mode POULTRY finds the key that ends in Poultry. The start mode has no
// label here, and setMode then leaves the label's text alone.
OptionalText labelOf(const std::string& mode) {
    for (const std::string category : {"Poultry", "Fish", "Beverages", "Vegetables"}) {
        if (strings::toLower(category) == strings::toLower(mode))
            return "Description_Kitchen_Microwave_Mode_" + category;
    }
    return std::nullopt;
}

} // namespace

void Microwave::onActivate() {
    if (cameFrom({openOven}))
        Audio_PlaySound("microwaveDoorClose");
    if (takeFlag("microwaveJustUnlocked")) {
        setFlag("microwaveUnlocked");
        leaveAfter(500, openOven);
    }
}

void Microwave::onElementPress(Element& pressed) {
    if (!pressed.is("screen"))
        return;
    if (flag("microwaveUnlocked"))
        Game_ChangeScene(openOven);
    else
        Hud_CreateMessage("Description_Kitchen_LockedMicrowave", 2500);
}

void MicrowaveKeypad::onActivate() {
    setMode(startMode);
}

void MicrowaveKeypad::onElementTouch(Element& touched, const TouchEvent& touch) {
    // Once the counts have been accepted, further presses are ignored while the delayed change of
    // scene is pending.
    if (touched.is("button") && !flag("microwaveJustUnlocked", oven) && grip(touched, touch) == Grip::Released)
        onButtonPress(touched.field("value").valueOr(""));
}

std::string MicrowaveKeypad::getMode() const {
    return flag("currentMode").valueOr(startMode);
}

void MicrowaveKeypad::setMode(const std::string& mode) {
    if (const OptionalText label = labelOf(mode))
        element<Label>("modeLabel").setText(*label);
    setFlag("currentMode", mode);
    showCount();
}

std::optional<int> MicrowaveKeypad::getCount(const std::string& mode) const {
    const Value stored = flag(countFlag(mode));
    // The number buttons store text and the other buttons store numbers, so text is converted
    // first: "0042" counts as 42.
    const auto spelled = strings::toNumber(stored.valueOr(""));
    return wholeNumberIn(spelled ? Value(Json(*spelled)) : stored, 0, highestCount);
}

void MicrowaveKeypad::setCount(const Json& count) {
    setFlag(countFlag(getMode()), count);
    showCount();
}

std::string MicrowaveKeypad::digits() const {
    // Pads with zeros on the left: at a length of 4, a count of 42 reads 0042, and so does a
    // missing count read 0000.
    return fmt::format("{:0{}}", getCount(getMode()).value_or(0), data("maxCountLength").valueOr(4));
}

void MicrowaveKeypad::showCount() const {
    element<Label>("countLabel").setText(getMode() == startMode ? "" : digits());
}

void MicrowaveKeypad::onButtonPress(const std::string& value) {
    Audio_PlaySound("microwaveButton");
    const bool isDigit = strings::toNumber(value).has_value();
    // A value that is neither a number nor one of the four commands names a mode. Pressing the
    // current mode again wipes its count.
    if (!isDigit && value != "plus" && value != "minus" && value != "clear" && value != "start") {
        if (value == getMode())
            setCount(nullptr);
        setMode(value);
        return;
    }
    // A digit or command pressed before a mode is chosen goes to POULTRY, so that the count has a
    // mode to be stored under.
    if (getMode() == startMode)
        setMode("POULTRY");
    if (value == "plus")
        onPlusPress();
    else if (value == "minus")
        onMinusPress();
    else if (value == "clear")
        onClearPress();
    else if (value == "start")
        onStartPress();
    else
        onNumberPress(value);
    checkValues();
}

void MicrowaveKeypad::onNumberPress(const std::string& digit) {
    // Digits come in from the right: at a length of 4, a count of 12 and a press of 5 make 00125,
    // which loses its first character and leaves 0125.
    std::string buffer = digits() + digit;
    if (std::ssize(buffer) > data("maxCountLength").valueOr(4))
        buffer.erase(0, 1);
    setCount(buffer);
}

void MicrowaveKeypad::step(int by) {
    setCount(std::clamp(getCount(getMode()).value_or(0) + by, 0, highestCount));
}

void MicrowaveKeypad::checkValues() {
    const Json required = data("requiredValues").json();
    if (flag("microwaveUnlocked", oven) || !required.is_object())
        return;
    for (const auto& entry : required.items()) {
        // A required mode without a count fails the check, even if the required value is 0.
        const auto count = getCount(entry.key());
        if (!count || entry.value() != *count)
            return;
    }
    onAllValuesCorrect();
}

void MicrowaveKeypad::onAllValuesCorrect() {
    setFlag("microwaveJustUnlocked", true, oven);
    leaveAfter(500, oven);
}

} // namespace game
