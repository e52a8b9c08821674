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
};

namespace panels {

constexpr PanelNames co2{"co2",
                         "stairsRadBoxCO2",
                         {{{"slider1", "co2Slider1", "currentValue1"}, {"slider2", "co2Slider2", "currentValue2"}}}};
constexpr PanelNames o2{
    "o2",
    "stairsRadBoxO2",
    {{{"dialRed", "o2DialRed", "currentValueRed", "red"}, {"dialBlue", "o2DialBlue", "currentValueBlue", "blue"}}}};
constexpr PanelNames rad{"rad",
                         "stairsRadBoxRad",
                         {{{"dial1", "radDial1", "currentValueDial1"}, {"dial2", "radDial2", "currentValueDial2"}}}};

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

    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    void drag(Dial& lever, const TouchEvent& touch);

    /// The side (1 above, -1 below) to which the lever may still go after it has hit the other in this drag.
    int openSide_ = 0;
    /// A lever has a pointer above its pivot and a handle below: the angle of the end that the finger holds.
    double heldEnd_ = 180;
};

/// The needles are stepped by buttons.
class ButtonPanel : public Panel {
public:
    using Panel::Panel;

    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    void rotateDial(Dial& dial, int step);
};

} // namespace game
