#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// Four shapes that slide along a track (slots 1 to 7) and down from it into numbered sockets (slots 8 to 14). A shape
/// is pressed and then a slot; it runs there along the track.
class ShapePuzzle : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;

private:
    void snapPiece(Element& piece);
    void selectPiece(Element& piece);
    void deselect();
    void pressSlot(int slot);
    std::vector<int> getPathToSlot(int target) const;
    void movePieceAlongPath(std::vector<int> path, bool isFirstStep = true);
    void movePieceToSlot(int slot, Action onArrival);
    void endMove(bool arrived);
    void checkCurrentCode();
    void onCorrectCode();

    std::optional<int> slotOf(const std::string& shape) const;
    bool isFree(int slot) const;
    void dimGlows();
    void fadeGlows(double alpha);

    Element* selected_ = nullptr;
    bool isMoving_ = false;
    Scope glowFades_;
};

} // namespace game
