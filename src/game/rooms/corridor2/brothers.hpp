#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// The alias of the wall of stones on a floor, "bottom" or "top".
std::string stoneWallAlias(const std::string& floor);

/// One of two walls of stones. The hatch opens when each shows the pattern that the other started with.
class FloorWall : public Room {
public:
    /// "bottom" and "top", either way round.
    FloorWall(std::string floor, std::string otherFloor)
        : floor_(std::move(floor)), otherFloor_(std::move(otherFloor)) {}

    void onActivate() override;
    void onElementPress(Element& pressed) override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    std::vector<int> startingPattern(const std::string& floor) const;
    bool shows(const std::string& floor, const std::vector<int>& pattern) const;
    void loadInitialValues() const;
    void updateButtonVisuals() const;
    void checkCurrentValues() const;
    void onAllCorrect() const;

    std::string floor_;
    std::string otherFloor_;
};

/// The sliding door in the top wall, and the box behind it.
class BrotherHatch : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;

private:
    void raiseDoor() const;
};

} // namespace game
