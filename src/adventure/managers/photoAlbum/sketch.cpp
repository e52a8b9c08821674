/*
 * Turns touches into strokes on a sheet and writes the sheet out as a new notes file. follow keeps
 * a Finger for each touch id while the touch lasts and passes its points to mark, which starts or
 * lengthens that finger's line. save borrows the sheet into a Studio just for the capture.
 */
#include "adventure/managers/photoAlbum/sketch.hpp"

#include "adventure/managers/photoAlbum/pictures.hpp"
#include "platform/input/input.hpp"

namespace adventure {

Sketch::Sketch(const std::optional<FilePath>& notes) : ContainerObject(display::contentSize()) {
    if (notes)
        insert(photoPictures::load(*notes));
}

void Sketch::follow(const TouchEvent& touch, const Brush& brush, std::optional<Point> centre) {
    // With a centre of (100, 50), a touch at (130, 70) lands on (30, 20), whatever the sheet's own
    // transform.
    const Point point = centre ? touch.position() - *centre : contentToLocal(touch.position());
    if (touch.phase == TouchPhase::Began) {
        input::takeFocus(touch.target, touch);
        fingers_[touch.id] = {point};
    }
    const auto finger = fingers_.find(touch.id);
    // A touch that did not begin here has no entry and is ignored.
    if (finger == fingers_.end())
        return;
    if (touch.isOver())
        fingers_.erase(finger);
    else
        mark(finger->second, point, brush);
}

void Sketch::mark(Finger& finger, Point point, const Brush& brush) {
    // The previous point moves on even outside the sheet, so a returning finger's new line starts
    // from its last outside position and meets the edge.
    const Point previous = std::exchange(finger.previous, point);
    if (!localBounds().contains(point)) {
        finger.line = nullptr;
        return;
    }
    // A line has round ends, so one without a length is a dot.
    if (!finger.line) {
        finger.line = add<LineObject>(previous);
        finger.line->stroke = brush.colour;
        finger.line->strokeWidth = brush.width;
    }
    finger.line->append(point);
    hasStrokes_ = true;
}

void Sketch::clear() {
    removeChildren();
    hasStrokes_ = false;
}

std::optional<FilePath> Sketch::save(const Photograph& photograph) {
    constexpr double pixelsPerUnit = 3;
    // Clearing the flag in the same step means that a second save without new strokes writes
    // nothing.
    if (!std::exchange(hasStrokes_, false))
        return std::nullopt;
    const FilePath file = photograph.nameNewNotes();
    photoPictures::Studio studio;
    studio.borrow(handle());
    return studio.save(file, localBounds(), pixelsPerUnit) ? std::optional(file) : std::nullopt;
}

} // namespace adventure
