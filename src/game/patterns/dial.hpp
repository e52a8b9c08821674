#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// A dial, lever, ring or hand that rests only at the angles of a list, and keeps its position in a scene flag.
/// Positions count from 1.
class Dial {
public:
    struct Setup {
        std::vector<double> rotations;
        std::string flag;
        /// Of the flag; empty for the current scene.
        std::string alias;
        /// Where it stands while the flag holds no position.
        int initial = 1;
        std::string click = "safeClick";
    };

    Dial() = default;
    /// Turns the element to its stored position.
    Dial(Element& element, Setup setup);

    /// `count` angles, evenly spaced, from `first` on.
    static std::vector<double> evenSteps(int count, double first = 0);

    Element& element() const { return *element_; }
    int position() const { return position_; }
    int positions() const { return static_cast<int>(setup_.rotations.size()); }
    const std::vector<double>& rotations() const { return setup_.rotations; }
    /// By plain difference, not round the circle, so that 5 degrees is far from 360; the first of two equals.
    int nearest(double degrees) const;
    /// The bearing of a finger from the dial's centre, clockwise from straight up.
    double bearingOf(const TouchEvent& touch) const;

    /// Turns to the position and stores it, without a sound.
    void set(int position);
    /// The same with a click, when it is a change; tells whether it was.
    bool turnTo(int position);

private:
    void turnPicture() const;

    Element* element_ = &Element::missing();
    Setup setup_;
    int position_ = 1;
};

} // namespace game
