#pragma once

#include "game/patterns/room.hpp"

namespace game {

class Microwave : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
};

/// Keeps a count for each kind of food, and unlocks the oven when all of them are right.
class MicrowaveKeypad : public Room {
public:
    void onActivate() override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    std::string getMode() const;
    void setMode(const std::string& mode);
    std::optional<int> getCount(const std::string& mode) const;
    /// Of the current mode: a number, a text of digits, or null for none.
    void setCount(const Json& count);
    /// The current mode's count as the display shows it.
    std::string digits() const;
    void showCount() const;

    void onButtonPress(const std::string& value);
    void onNumberPress(const std::string& digit);
    void onPlusPress() { step(1); }
    void onMinusPress() { step(-1); }
    void onClearPress() { setCount(0); }
    void onStartPress() { onClearPress(); }
    void step(int by);
    void checkValues();
    void onAllValuesCorrect();
};

} // namespace game
