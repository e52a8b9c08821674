#pragma once

#include "game/patterns/room.hpp"

namespace game {

class TopBunk : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
};

/// Rings whose pointers must each point at the right letter. They turn freely under the finger, and step when tapped.
/// Rings and letters count from 1.
class LetterRings : public Room {
public:
    void onActivate() override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;
    void onElementTap(Element& tapped, const TapEvent&) override;

private:
    bool takesInput(const Element& element) const;
    /// The rotation that points a ring at each letter.
    std::vector<double> rotationsOf(const Element& ring) const;
    int nearestLetter(const Element& ring) const;
    void store(const Element& ring, int letter) const;
    void drag(Element& ring, Point finger);
    void light(int letter);
    void darkenLetters() const;
    void fadeLetters();
    void testAnswer() const;

    std::optional<int> highlighted_;
    bool ready_ = false;
};

} // namespace game
