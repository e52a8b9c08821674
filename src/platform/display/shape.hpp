#pragma once

#include "platform/display/stage.hpp"

namespace platform {

class Picture;
struct Quad;

/// A rectangle, which may be rounded as far as a circle. The stroke is centred on its edge.
class ShapeObject : public PaintedObject {
public:
    explicit ShapeObject(Size size = {}, double radius = 0) : cornerRadius(radius), size_(size) {}

    double cornerRadius;

    void setSize(Size size) override { size_ = size; }
    Bounds localBounds() const override { return Bounds::around({}, size_); }
    bool isHitAt(Point local) const override;
    void draw(Canvas& canvas) const override;

protected:
    /// Adds the quad with the fill. The picture of an image fill is looked up only once.
    void drawFill(Canvas& canvas, Quad quad) const;

private:
    Size size_;
    mutable std::optional<FilePath> fillFile_;
    mutable std::shared_ptr<const Picture> fillPicture_;
};

/// An open run of straight segments with round ends, drawn with the stroke. It stands at its first point.
class LineObject : public ShapeObject {
public:
    explicit LineObject(Point start = {});

    /// Continues the line to a point of its parent's coordinates.
    void append(Point to);

    Bounds localBounds() const override;
    bool isHitAt(Point) const override { return false; }
    void draw(Canvas& canvas) const override;

protected:
    bool isAnchored() const override { return false; }

private:
    std::vector<Point> points_{Point{}};
};

using ShapeHandle = Handle<ShapeObject>;

/// Shapes start with a white fill and no stroke; a line with a white stroke one unit wide.
namespace display {

ShapeHandle newRect(Point centre, Size size);
ShapeHandle newRoundedRect(Point centre, Size size, double cornerRadius);
ShapeHandle newCircle(Point centre, double radius);
/// The middle of the vertices' bounds is put at `centre`. Null when they enclose nothing.
ShapeHandle newPolygon(Point centre, std::vector<Point> vertices);
Handle<LineObject> newLine(Point from, Point to);

} // namespace display
} // namespace platform
