#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// A view of the bunk bed: its ladder, which the wrench takes off, and the corner that the night light lights.
class BunkView : public Room {
public:
    ItemUse onItemUse(Element& target, const Item& item) override;

protected:
    static bool isLadder(const Element& element) { return element.is("ladder") || element.is("ladderLight"); }
    bool isLadderPresent() const;
    bool isLit() const;
    bool isBrickOut() const;
    virtual void redraw() const;
};

class Bedroom : public BunkView {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;

private:
    void redraw() const override;
    bool isAnimalBoxOpen() const;
};

/// The lower bunk, with the socket and the loose brick.
class Bed : public BunkView {
public:
    void onActivate() override { redraw(); }
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;

private:
    void redraw() const override;
    void pressBrick() const;
    void pressPlug() const;
};

/// The storybook, whose torn page the poem replaces.
class BedBook : public Room {
public:
    void onActivate() override;
    void onElementPress(Element&) override;
    ItemUse onItemUse(Element&, const Item& item) override;
};

} // namespace game
