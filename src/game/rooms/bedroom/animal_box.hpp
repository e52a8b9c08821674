#pragma once

#include "game/patterns/picture_slot.hpp"
#include "game/patterns/room.hpp"
#include "game/patterns/sequence.hpp"

namespace game {

/// The toy box's levers, each under an animal. A wrong entry is only refused when it is as long as the code.
class AnimalBox : public Room {
public:
    void onActivate() override { showMarks(); }
    void onElementTouch(Element& touched, const TouchEvent& touch) override;

private:
    void pull(const Element& lever);
    void enter(const Value& number);
    void refuse();
    /// One mark for each lever of this entry, and no sign.
    void showMarks() const;

    PictureSlot pulledLever_{scene};
    Sequence entered_;
};

class OpenAnimalBox : public Room {
public:
    void onActivate() override;
};

} // namespace game
