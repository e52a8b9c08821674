#pragma once

#include "adventure/managers/photoAlbum/photo_files.hpp"
#include "platform/display/shape.hpp"

namespace adventure {

struct Brush {
    Colour colour;
    double width = 1;
};

/// A photograph's notes and the strokes drawn since, on a sheet of the content area's size. What is saved is this
/// sheet, so strokes come back where they were drawn however it stands on the screen.
class Sketch : public ContainerObject {
public:
    Sketch() = default;
    explicit Sketch(const std::optional<FilePath>& notes);

    /// For the listener of the object that is touched. A finger outside the sheet leaves no mark. With a centre the
    /// touch is taken as if the sheet lay there unscaled, wherever it is on its way.
    void follow(const TouchEvent& touch, const Brush& brush, std::optional<Point> centre = {});
    bool hasStrokes() const { return hasStrokes_; }
    void clear();
    /// Writes a new notes file if anything was drawn, and gives it.
    std::optional<FilePath> save(const Photograph& photograph);

private:
    struct Finger {
        Point previous;
        Handle<LineObject> line;
    };

    void mark(Finger& finger, Point point, const Brush& brush);

    std::map<int, Finger> fingers_;
    bool hasStrokes_ = false;
};

} // namespace adventure
