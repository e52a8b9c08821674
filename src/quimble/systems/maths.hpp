#pragma once

#include "platform/base/maths.hpp"
#include "quimble/service.hpp"

#include <span>

namespace quimble {

/// Plane geometry on the screen: y grows downwards, and angles are degrees, clockwise.
class Maths : public Service {
public:
    using Point = platform::Point;
    using Bounds = platform::Bounds;

    Maths() : Service("maths") {}

    /// The unit vector of a bearing: 0 points up and 90 to the right.
    static Point vectorFromAngle(double bearing);
    /// The direction of `b` from `a`: below is 0, left 90, right -90 and above -180.
    static double angleBetweenVectors(Point a, Point b) { return platform::maths::angleFromDown(a, b); }
    /// The same in whole degrees from `base`, and no further from it than `limit`.
    static double limitedAngleBetweenVectors(Point a, Point b, double base, double limit);
    /// Above -180 and up to 180.
    static double normaliseAngle(double degrees);
    /// The angle, or the nearest one within `limit` of the reference.
    static double limitRotation(double reference, double angle, double limit);
    static double degToRad(double degrees) { return platform::toRadians(degrees); }
    static double radToDeg(double radians) { return platform::toDegrees(radians); }

    static double distanceBetweenVectors(Point a, Point b) { return platform::distance(a, b); }
    static double distanceBetweenVectorsSquared(Point a, Point b) { return platform::maths::distanceSquared(a, b); }
    static double dotProduct(Point a, Point b) { return a.x * b.x + a.y * b.y; }
    static double crossProduct(Point a, Point b) { return a.x * b.y - a.y * b.x; }
    static Point vectorMultiply(Point a, Point b) { return {a.x * b.x, a.y * b.y}; }

    static bool pointInRectangle(const Bounds& bounds, Point point) { return bounds.contains(point); }
    static bool pointInCircle(Point point, double radius, Point centre);
    static bool pointInPolygon(std::span<const Point> corners, Point point);
    /// Positive when the corners run clockwise.
    static double areaOfPolygon(std::span<const Point> corners);
    /// Nothing for a polygon without area.
    static std::optional<Point> centreOfPolygon(std::span<const Point> corners);
    static Point constrainPosition(Point point, const Bounds& bounds);
    static Point constrainPositionToScreen(Point point);

    static double clamp(double value, double minimum, double maximum);
    static double round(double value, int decimals = 0) { return platform::maths::round(value, decimals); }
    static bool isNan(double value);
    /// The value's share of the range, capped at 1 but not at 0.
    static double normalise(double value, double minimum, double maximum);
    static double normaliseAcrossRanges(double value, double fromMin, double fromMax, double toMin, double toMax);
    /// Rows, columns and the result count from 1.
    static int indexFrom2DArray(int row, int column, int width) { return (row - 1) * width + column; }
};

} // namespace quimble
