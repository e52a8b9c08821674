/*
 * Does the plane geometry of boxes and affine maps. Boxes are closed, and mapping one gives the
 * upright box around the result.
 */
#include "platform/base/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Bounds Bounds::around(Point centre, Size size) {
    const Point half{size.width / 2, size.height / 2};
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

bool Bounds::overlaps(const Bounds& other) const {
    // Boxes that merely touch overlap too.
    return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
}

Bounds Bounds::united(const Bounds& other) const {
    return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
            std::max(yMax, other.yMax)};
}

Transform Transform::placement(Point position, double degrees, double xScale, double yScale) {
    if (degrees == 0)
        return {xScale, 0, 0, yScale, position.x, position.y};
    const double cos = std::cos(toRadians(degrees));
    const double sin = std::sin(toRadians(degrees));
    // With y pointing down this turns clockwise: at 90 degrees (1, 0) goes to (0, 1).
    return {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, position.x, position.y};
}

Bounds Transform::apply(const Bounds& box) const {
    // Absolute values add up the reach of both sides whatever their signs: a unit square turned by
    // 45 degrees becomes about 1.41 wide.
    const Size size{std::abs(a * box.width()) + std::abs(c * box.height()),
                    std::abs(b * box.width()) + std::abs(d * box.height())};
    return Bounds::around(apply(box.centre()), size);
}

std::optional<Transform> Transform::inverse() const {
    const double det = a * d - b * c;
    // Also refuses subnormal, infinite and NaN determinants. Doubling and moving by 10 has 4, and
    // its inverse halves and moves by -5.
    if (!std::isnormal(det))
        return std::nullopt;
    return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner offset goes through the whole outer map: doubling after a move by 10 moves by 20.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace platform
