/*
 * Draws rectangles, polygons and lines, and decides which points hit them. Rectangles go to the
 * canvas as one quad. A polygon keeps its outline in shares of its size, from 0 to 1, and is
 * filled through a coverage picture made by coverageOf; its hit test uses the same crossings, so
 * both agree on what is inside. Image fills pass through drawFill, which rectangles and polygons
 * share. A line keeps its points relative to its position.
 */
#include "platform/display/shape.hpp"

#include "platform/render/canvas.hpp"
#include "platform/render/pictures.hpp"

#include <cmath>

namespace platform {
namespace {

// The list must not be empty. newPolygon checks this first, and a line starts out with one point.
Bounds boundsOf(const std::vector<Point>& points) {
    Bounds all = Bounds::around(points.front(), {});
    for (const Point point : points)
        all = all.united(Bounds::around(point, {}));
    return all;
}

// Where an outline crosses a level line, from the left. Between the first and second lies the inside, and so on.
std::vector<double> crossings(const std::vector<Point>& outline, double y) {
    std::vector<double> found;
    Point from = outline.back();
    for (const Point to : outline) {
        // Counting a level as above on one side only makes a corner that the outline passes
        // through count once, and skips level edges, which would divide by 0.
        if ((from.y <= y) != (to.y <= y))
            found.push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
        from = to;
    }
    std::ranges::sort(found);
    return found;
}

// White as far as the outline, which is given in shares of the bitmap's size, covers each pixel.
Bitmap coverageOf(const std::vector<Point>& outline, int width, int height) {
    constexpr int linesPerPixel = 8;
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        // Each span adds a step up and a step down, so that the running sum is the coverage.
        std::vector<double> steps(width + 2);
        for (int line = 0; line < linesPerPixel; ++line) {
            double step = 1.0 / linesPerPixel;
            // Each pixel row is sampled at the middle of 8 lines. The sign of the step flips at
            // each crossing, so areas that the outline covers twice are left out.
            for (const double crossing : crossings(outline, (y + (line + 0.5) / linesPerPixel) / height)) {
                const double x = std::clamp(crossing, 0.0, 1.0) * width;
                const auto column = static_cast<std::size_t>(x);
                // A step is split by where it falls in its pixel. A span that starts at 2.25 adds
                // 0.75 of the step to column 2 and the rest to column 3, so pixel 2 is three
                // quarters covered and pixel 3 fully.
                steps[column] += step * (1 - (x - std::floor(x)));
                steps[column + 1] += step * (x - std::floor(x));
                step = -step;
            }
        }
        double coverage = 0;
        for (int x = 0; x < width; ++x)
            bitmap.blend(x, y, colours::white.withAlpha(coverage += steps[x]));
    }
    return bitmap;
}

/// A closed outline, kept in shares of its size so that it can be resized.
class PolygonObject : public ShapeObject {
public:
    explicit PolygonObject(std::vector<Point> vertices) : outline_(std::move(vertices)) {
        // The bounds are taken before the vertices change. Corners 0,0 and 40,0 and 0,20 become
        // 0,0 and 1,0 and 0,1, with a size of 40 by 20.
        const Bounds bounds = boundsOf(outline_);
        setSize(bounds.size());
        for (Point& vertex : outline_)
            vertex = mapping(bounds, unitBox).apply(vertex);
    }

    bool isHitAt(Point local) const override {
        const Point point = mapping(localBounds(), unitBox).apply(local);
        // A point is inside when an odd number of crossings lies to its left.
        return std::ranges::count_if(crossings(outline_, point.y), [&](double x) { return x < point.x; }) % 2 == 1;
    }

    void draw(Canvas& canvas) const override {
        const Bounds box = localBounds();
        if (!hasArea(box))
            return;
        // A clear margin lets the sides that lie on the bounds fade out like the others.
        const double density = canvas.density(box);
        const Bounds padded = grown(box, 1 / density);
        const Frame pixels = frameFor(padded, density);
        // The coverage is made again only when its size in pixels changes. Its function holds
        // copies of the outline and frame, so it does not depend on this object staying alive.
        if (!coverage_ || coverage_->size != pixels.area.size()) {
            coverage_ = std::make_shared<Picture>(pixels.area.size(),
                                                  [outline = outlineIn(mapping(padded, unitBox).apply(box)), pixels] {
                                                      return coverageOf(outline, pixels.width, pixels.height);
                                                  });
        }
        canvas.masked(coverage_, padded, {}, [&] { drawFill(canvas, {.box = padded}); });
        const std::vector<Point> corners = outlineIn(box);
        // The remainder joins the last corner to the first.
        for (std::size_t i = 0; i < corners.size(); ++i)
            canvas.segment(corners[i], corners[(i + 1) % corners.size()], strokeWidth, stroke);
    }

private:
    std::vector<Point> outlineIn(const Bounds& box) const {
        std::vector<Point> corners = outline_;
        for (Point& corner : corners)
            corner = mapping(unitBox, box).apply(corner);
        return corners;
    }

    std::vector<Point> outline_;
    mutable PictureRef coverage_;
};

ShapeHandle placed(ShapeHandle shape, Point centre) {
    shape->setPosition(centre);
    return shape;
}

} // namespace

bool ShapeObject::isHitAt(Point local) const {
    const double radius = std::max(0.0, std::min({cornerRadius, size_.width / 2, size_.height / 2}));
    // How far the point lies outside the rectangle of the corners' centres. For 100 by 40 with
    // radius 10, the point 48,18 gives 8,8, a distance of about 11.3, and misses; 45,15 gives 5,5,
    // about 7.1, and hits.
    const Point beyond{std::max(0.0, std::abs(local.x) - size_.width / 2 + radius),
                       std::max(0.0, std::abs(local.y) - size_.height / 2 + radius)};
    return distance(beyond, {}) <= radius;
}

void ShapeObject::draw(Canvas& canvas) const {
    drawFill(canvas,
             {.box = localBounds(), .cornerRadius = cornerRadius, .strokeWidth = strokeWidth, .stroke = stroke});
}

void ShapeObject::drawFill(Canvas& canvas, Quad quad) const {
    quad.fill = coloursOf(fill);
    if (const auto* image = std::get_if<ImagePaint>(&fill)) {
        // The file is remembered before the result is known, so one that fails to open is not
        // tried again on each draw.
        if (std::exchange(fillFile_, image->file) != image->file)
            fillPicture_ = Pictures::get().open(Pictures::variantOf(image->file).file);
        quad.picture = fillPicture_;
        // Without its picture the fill is clear, while the stroke is still drawn.
        if (!fillPicture_)
            quad.fill = coloursOf(colours::clear);
    }
    canvas.quad(std::move(quad));
}

LineObject::LineObject(Point start) {
    setPosition(start);
    strokeWidth = 1;
}

void LineObject::append(Point to) {
    // For a line at 10,10, a point 30,10 is kept as 20,0. The position at the time of the call
    // counts, so moving the line carries along the points it has.
    points_.push_back(to - position());
}

Bounds LineObject::localBounds() const {
    return grown(boundsOf(points_), strokeWidth / 2);
}

void LineObject::draw(Canvas& canvas) const {
    for (std::size_t i = 1; i < points_.size(); ++i)
        canvas.segment(points_[i - 1], points_[i], strokeWidth, stroke);
}

namespace display {

ShapeHandle newRect(Point centre, Size size) {
    return newRoundedRect(centre, size, 0);
}

ShapeHandle newRoundedRect(Point centre, Size size, double cornerRadius) {
    return placed(make<ShapeObject>(size, cornerRadius), centre);
}

ShapeHandle newCircle(Point centre, double radius) {
    // The corners are as round as they can be, whatever size it is given later.
    return newRoundedRect(centre, {2 * radius, 2 * radius}, std::numeric_limits<double>::infinity());
}

ShapeHandle newPolygon(Point centre, std::vector<Point> vertices) {
    // The count is checked first, since boundsOf needs a point. Bounds without area could not be
    // turned into shares.
    if (vertices.size() < 3 || !hasArea(boundsOf(vertices)))
        return nullptr;
    return placed(make<PolygonObject>(std::move(vertices)), centre);
}

Handle<LineObject> newLine(Point from, Point to) {
    auto line = make<LineObject>(from);
    line->append(to);
    return line;
}

} // namespace display
} // namespace platform
