#pragma once

#include "platform/base/geometry.hpp"

namespace platform::maths {

/// Halves go up: 2.5 gives 3 and -2.5 gives -2.
double round(double value, int places = 0);
/// Maps one range linearly onto another, without clamping.
double mapRange(double value, double fromMin, double fromMax, double toMin = 0, double toMax = 1);

double distanceSquared(Point a, Point b);
/// The edge counts as inside.
bool isInCircle(Point point, Point centre, double radius);
/// The nearest point inside the bounds.
Point clampInto(Point point, const Bounds& bounds);
/// The direction from `a` to `b` in degrees, clockwise from straight down: above -270 and up to 90.
double angleFromDown(Point a, Point b);

} // namespace platform::maths
