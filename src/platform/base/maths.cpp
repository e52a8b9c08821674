/*
 * Plain arithmetic for rounding, ranges, distances and directions, with no state.
 */
#include "platform/base/maths.hpp"

#include <algorithm>
#include <cmath>

namespace platform::maths {

double round(double value, int places) {
    const double factor = std::pow(10, places);
    // With one place, 2.25 becomes 22.5, then 23, then 2.3.
    return std::floor(value * factor + 0.5) / factor;
}

double mapRange(double value, double fromMin, double fromMax, double toMin, double toMax) {
    // The source range must have a width, as it is the divisor. 15 from 0..10 onto 100..200 gives
    // 250.
    return (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin;
}

double distanceSquared(Point a, Point b) {
    const Point gap = b - a;
    return gap.x * gap.x + gap.y * gap.y;
}

bool isInCircle(Point point, Point centre, double radius) {
    return distanceSquared(point, centre) <= radius * radius;
}

Point clampInto(Point point, const Bounds& bounds) {
    return {std::max(bounds.xMin, std::min(bounds.xMax, point.x)),
            std::max(bounds.yMin, std::min(bounds.yMax, point.y))};
}

double angleFromDown(Point a, Point b) {
    // With y growing downwards, right gives -90, left 90 and up -180.
    return toDegrees(std::atan2(b.y - a.y, b.x - a.x)) - 90;
}

} // namespace platform::maths
