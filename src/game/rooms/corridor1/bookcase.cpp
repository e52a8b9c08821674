/*
 * Runs the bookcase puzzle and the lever behind it. A touched book is shown pulled out, and its
 * release adds it to a sequence; the right ending plays the door animation and opens the way to
 * the lever, whose first pull opens a door lock. The missing book's place does not respond until
 * the fake book fills it.
 */
#include "game/rooms/corridor1/bookcase.hpp"

#include "game/patterns/locks.hpp"
#include "game/patterns/touches.hpp"

namespace game {

void Bookcase::onActivate() {
    showIf("openDoor", flag("bookcaseUnlocked"));
    show("openDoorLeverDown", flag("bookcaseUnlocked") && flag("leverDown", "corridor1BookcaseOpen"));
    show("book", !flag("bookcaseUnlocked"));
    hideBook();
}

void Bookcase::onElementPress(Element& pressed) {
    if (!pressed.is("openDoor"))
        return;
    if (flag("bookcaseOpen"))
        Game_ChangeScene("corridor1BookcaseOpen");
    else
        Audio_PlaySound("genericDoorLocked");
}

void Bookcase::onElementTouch(Element& touched, const TouchEvent& touch) {
    const Value index = touched.field("index");
    if (!touched.is("book") || flag("bookcaseUnlocked") || (index == data("missingBook") && !flag("bookReplaced")))
        return;
    const Grip now = grip(touched, touch);
    if (now == Grip::Taken)
        showBook(index.valueOr(0));
    if (now != Grip::Released)
        return;

    putBackBook();
    // A book counts when it is let go. Just the end of the sequence is compared, so a wrong start
    // needs no reset: if 1, 2, 3 were required, 5, 1, 2, 3 would solve it.
    pulled_.add(index);
    if (!isSolved())
        return;
    // Both flags are set before the timed opening, so touches during it no longer move books.
    setFlag("bookcaseOpen");
    setFlag("bookcaseUnlocked");
    hide("book");
    playAfter(500, "bookcaseUnlock");
    after(1500, [this] { animateDoor(1); });
}

ItemUse Bookcase::onItemUse(Element&, const Item& item) {
    if (item.id != "fakeBook")
        return {};
    setFlag("bookReplaced");
    nth(elements("book"), data("missingBook").valueOr(0)).show();
    hideBook();
    Audio_PlaySound("bookSlideIn");
    Inventory_RemoveItem("fakeBook");
    return true;
}

void Bookcase::showBook(int index) {
    Audio_PlaySound("bookSlideIn");
    hideBook();
    book_.show(numbered("books/", index, ".jpg"), {210, 331}, element("books").getPosition());
    scene.moveElementsToFront("book");
    if (!flag("bookReplaced")) {
        // The gap's neighbours lean over it, so each of them has a picture of the gap of its own.
        Element& beside = element(numbered("missingBook-", index));
        Element& gap = beside ? beside : element("missingBook");
        gap.show();
        gap.toFront();
    }
}

void Bookcase::hideBook() {
    // The neighbours' own pictures of the gap have to go as well, as showBook may have brought one
    // up.
    hide("missingBook-3");
    hide("missingBook-5");
    show("missingBook", !flag("bookReplaced"));
    book_.clear();
}

void Bookcase::putBackBook() {
    hideBook();
    Audio_PlaySound("bookSlideOut");
}

bool Bookcase::isSolved() const {
    // The German sequence is accepted besides the common one, not in its place.
    return pulled_.endsWith(data("requiredSequence")) ||
           (Language_GetCode() == "de" && pulled_.endsWith(data("requiredSequenceDE")));
}

void Bookcase::animateDoor(int frame) {
    const Value animation = data("doorAnimation");
    const int frameCount = animation["frameCount"].valueOr(0);
    // Frames run from 1 to frameCount, and the call after the last one shows the door and ends the
    // cinematic. With no count in the data this happens at once.
    if (frame > frameCount) {
        show("openDoor");
        Hud_StopCinematic(1500);
        return;
    }
    door_.show(numbered("doorAnimation/", frame, ".jpg"), backgroundSize, display::contentCentre());
    if (frame == 1)
        Audio_PlaySound("bookcaseOpen");
    if (frame == frameCount)
        Audio_PlaySound("metalClink");
    after(animation["frameTime"].valueOr(0.0), [this, frame] { animateDoor(frame + 1); });
}

void BookcaseLever::onActivate() {
    showIf("leverDown", flag("leverDown"));
    if (cameFrom({"corridor1Bookcase"}))
        Audio_PlaySound("genericDoorOpen");
}

void BookcaseLever::onElementPress(Element&) {
    if (flag("leverDown"))
        return;
    setFlag("leverDown");
    show("leverDown");
    Audio_PlaySound("leverDown");
    // This flag is kept apart from leverDown, so the lock is opened once even if the lever is ever
    // reset.
    if (!flag("leverDownFirstTime")) {
        setFlag("leverDownFirstTime");
        unlockNextDoorLock("corridor1BookcaseOpen");
    }
}

} // namespace game
