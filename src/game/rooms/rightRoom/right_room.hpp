#pragma once

#include "game/patterns/room.hpp"
#include "game/patterns/sequence.hpp"

namespace game {

/// The lock of the workshop. Unlike the dials, it judges every entry of full length and then starts afresh.
class Keypad : public Room {
public:
    void onActivate() override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    void checkCurrentSequence();
    void onCorrectSequence();
    void onIncorrectSequence();
    std::size_t codeLength() const;
    /// A star for each key pressed.
    void showEntry() const;
    void display(const std::string& text) const;
    void announceAfter(double delay, const std::string& sound, const std::string& verdict) const;

    Sequence entry_;
    Value requiredSequence_;
    bool isDisabled_ = false;
};

/// The Warden's desk, with the false book in its drawer.
class WorkshopDesk : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;

private:
    void setDrawerOpen(bool isOpen) const;
};

} // namespace game
