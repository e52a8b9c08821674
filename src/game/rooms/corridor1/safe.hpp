#pragma once

#include "game/patterns/dial.hpp"
#include "game/patterns/sequence.hpp"

namespace game {

class Safe : public Room {
public:
    void onActivate() override;
    void onElementPress(Element&) override;
};

/// Twelve positions, like a clock's hours. Each one at which the finger lets go is entered.
class SafeDial : public Room {
public:
    void onActivate() override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    void hideLights() const;
    /// Shows the dial's own light alone, from the ring of that name.
    void showLight(std::string_view ring);
    void enterPosition();

    Dial dial_;
    Sequence entered_;
    Timer lightsOut_;
};

} // namespace game
