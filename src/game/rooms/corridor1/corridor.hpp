#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// The corridor to the bedroom, the bookcase and the safe.
class Corridor1 : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
};

/// The bedroom door's lock: in each of five rows, two buttons shift a block of five squares.
class RowLock : public Room {
public:
    void onActivate() override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    std::optional<int> valueOf(int row) const;
    void updateRow(int row, int value) const;
    bool isSolved() const;
};

} // namespace game
