#pragma once

#include "game/patterns/dial.hpp"

#include <array>

namespace game {

/// The names by which one of the radiation box's three panels is known.
struct PanelNames {
    struct Control {
        const char* element;
        /// Its small copy in the view of the whole box.
        const char* miniature;
        const char* flag;
        /// Its member in the data's records; null where those are lists.
        const char* key = nullptr;
    };

    /// Of the panel's data in the view of the whole box, and of its flag "<name>Correct".
    const char* name;
    const char* alias;
    std::array<Control, 2> controls;
    /// The `direction` of the buttons that lower a needle; null on a panel without buttons.
    const char* lowering = nullptr;
};

namespace panels {

constexpr PanelNames co2{"co2",
                         "stairsRadBoxCO2",
                         {{{"slider1", "co2Slider1", "currentValue1"}, {"slider2", "co2Slider2", "currentValue2"}}}};
constexpr PanelNames o2{
    "o2",
    "stairsRadBoxO2",
    {{{"dialRed", "o2DialRed", "currentValueRed", "red"}, {"dialBlue", "o2DialBlue", "currentValueBlue", "blue"}}},
    "down"};
constexpr PanelNames rad{"rad",
                         "stairsRadBoxRad",
                         {{{"dial1", "radDial1", "currentValueDial1"}, {"dial2", "radDial2", "currentValueDial2"}}},
                         "left"};

} // namespace panels

/// The open box, in which every control stands as it was left.
class RadBox : public Room {
public:
    void onActivate() override;
};

/// Two controls on one scale, which never share a position.
class Panel : public Room {
public:
    explicit Panel(const PanelNames& names) : names_(names) {}

    void onActivate() override;

protected:
    const PanelNames& names() const { return names_; }
    Dial& otherThan(const Dial& dial) { return dials[&dial == dials.data() ? 1 : 0]; }
    bool holdsAnswer(const Dial& first, const Dial& second) const;
    /// Notes whether this panel is right, and opens a lock when all three are.
    void check(bool isRight) const;

    std::array<Dial, 2> dials;

private:
    PanelNames names_;
};

/// The levers are dragged, and either may show either value.
class LeverPanel : public Panel {
public:
    using Panel::Panel;

    void onActivate() override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    /// Which way a lever may no longer pass the other, once it has run into it during a drag.
    enum class Blocked { None, Higher, Lower };

    void drag(int lever, const TouchEvent& touch);

    std::array<Blocked, 2> blocked_{};
};

/// The needles are stepped by buttons.
class ButtonPanel : public Panel {
public:
    using Panel::Panel;

    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    void rotateDial(Dial& dial, bool lowers);
};

} // namespace game
