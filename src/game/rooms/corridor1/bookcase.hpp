#pragma once

#include "game/patterns/picture_slot.hpp"
#include "game/patterns/room.hpp"
#include "game/patterns/sequence.hpp"

namespace game {

/// A door that opens when its books, the missing one among them, are pulled in order.
class Bookcase : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;
    ItemUse onItemUse(Element&, const Item& item) override;

private:
    void showBook(int index);
    void hideBook();
    void putBackBook();
    bool isSolved() const;
    void animateDoor(int frame);

    Sequence pulled_;
    PictureSlot book_{scene};
    PictureSlot door_{scene};
};

/// The den behind the bookcase, whose lever opens a lock.
class BookcaseLever : public Room {
public:
    void onActivate() override;
    void onElementPress(Element&) override;
};

} // namespace game
