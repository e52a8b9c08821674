/*
 * Computes plane geometry from its arguments alone, so calls need no set-up or order. The angle
 * limits rest on `normaliseAngle`, which makes them turn the short way round. The polygon methods
 * rest on `forEachEdge`, which closes the outline itself, so a caller lists the first corner once
 * and does not repeat it at the end.
 */
#include "quimble/systems/maths.hpp"

#include "platform/display/stage.hpp"

#include <cmath>

namespace quimble {
namespace {

using platform::Point;

template <class Visitor>
void forEachEdge(std::span<const Point> corners, Visitor visit) {
    // The modulo joins the last corner to the first: with four corners, i = 3 visits corners 3 and
    // 0. An empty span visits nothing.
    for (std::size_t i = 0; i < corners.size(); ++i)
        visit(corners[i], corners[(i + 1) % corners.size()]);
}

} // namespace

Point Maths::vectorFromAngle(double bearing) {
    // The cosine is negated because y grows downwards: a bearing of 0 gives (0, -1).
    return {std::sin(degToRad(bearing)), -std::cos(degToRad(bearing))};
}

double Maths::limitedAngleBetweenVectors(Point a, Point b, double base, double limit) {
    // Flooring comes before the wrap and the clamp, and `base` is added last, so a fractional base
    // stays in the result. A direction of 100 with base 30.5 and limit 45 goes 69.5, 69, 45 and
    // ends at 75.5.
    return base + clamp(normaliseAngle(std::floor(angleBetweenVectors(a, b) - base)), -limit, limit);
}

double Maths::normaliseAngle(double degrees) {
    // The remainder lies between -180 and 180 and can be either end: 190 gives -170, but 540 gives
    // -180, which the next line turns into 180.
    const double angle = std::remainder(degrees, 360);
    return angle == -180 ? 180 : angle;
}

double Maths::limitRotation(double reference, double angle, double limit) {
    // Wrapping the gap keeps the limit right across the 180 seam. For reference 170, angle -170
    // and limit 10, the gap of 340 becomes -20, so the result is 180. Results are not wrapped
    // again.
    const double gap = normaliseAngle(reference - angle);
    if (gap > limit)
        return reference - limit;
    return gap < -limit ? reference + limit : angle;
}

bool Maths::pointInCircle(Point point, double radius, Point centre) {
    return platform::maths::isInCircle(point, centre, radius);
}

bool Maths::pointInPolygon(std::span<const Point> corners, Point point) {
    bool inside = false;
    forEachEdge(corners, [&](Point a, Point b) {
        // Counts the edges crossed to the left of the point; an odd count means inside. Comparing
        // both ends with the same `<` counts a corner at the point's own height once for an
        // outline passing through it, and skips level edges, which would otherwise divide by a
        // zero height.
        if ((a.y < point.y) != (b.y < point.y) && normaliseAcrossRanges(point.y, a.y, b.y, a.x, b.x) < point.x)
            inside = !inside;
    });
    return inside;
}

double Maths::areaOfPolygon(std::span<const Point> corners) {
    double area = 0;
    // Sums signed triangles from the origin: the corners (0,0), (1,0), (1,1), (0,1) give 0 + 0.5 +
    // 0.5 + 0 = 1. Parts of a self-crossing outline that run opposite ways cancel out.
    forEachEdge(corners, [&](Point a, Point b) { area += crossProduct(a, b) / 2; });
    return area;
}

std::optional<Point> Maths::centreOfPolygon(std::span<const Point> corners) {
    const double area = areaOfPolygon(corners);
    // Guards the division below. Fewer than three corners also end here, since their cross
    // products cancel.
    if (area == 0)
        return std::nullopt;
    Point sum;
    forEachEdge(corners, [&](Point a, Point b) { sum = sum + (a + b) * crossProduct(a, b); });
    // The area keeps its sign, which cancels that of the sum, so either winding gives the same
    // centre. For the unit square the sum is (3, 3), and a sixth of it is (0.5, 0.5).
    return sum * (1 / (6 * area));
}

Point Maths::constrainPosition(Point point, const Bounds& bounds) {
    return platform::maths::clampInto(point, bounds);
}

Point Maths::constrainPositionToScreen(Point point) {
    return constrainPosition(point, platform::display::contentBounds());
}

double Maths::clamp(double value, double minimum, double maximum) {
    // If the bounds are crossed, the minimum wins: clamp(5, 10, 0) gives 10.
    return std::max(minimum, std::min(maximum, value));
}

bool Maths::isNan(double value) {
    return std::isnan(value);
}

double Maths::normalise(double value, double minimum, double maximum) {
    return std::min(platform::maths::mapRange(value, minimum, maximum), 1.0);
}

double Maths::normaliseAcrossRanges(double value, double fromMin, double fromMax, double toMin, double toMax) {
    return platform::maths::mapRange(value, fromMin, fromMax, toMin, toMax);
}

} // namespace quimble
