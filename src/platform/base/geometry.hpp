#pragma once

#include <numbers>
#include <optional>

namespace platform {

/// A position or an offset, in content units unless said otherwise.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An axis-aligned box. Its edges belong to it.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static Bounds around(Point centre, Size size);

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    Size size() const { return {width(), height()}; }
    Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool overlaps(const Bounds& other) const;
    Bounds united(const Bounds& other) const;
    bool operator==(const Bounds&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform translation(Point offset) { return {.tx = offset.x, .ty = offset.y}; }
    /// Scales, then turns clockwise, then moves.
    static Transform placement(Point position, double degrees, double xScale, double yScale);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Bounds apply(const Bounds& box) const;
    /// Nothing when the map flattens the plane.
    std::optional<Transform> inverse() const;
    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
    bool operator==(const Transform&) const = default;
};

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

double distance(Point a, Point b);

} // namespace platform
