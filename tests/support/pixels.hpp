#pragma once

#include "platform/display/capture.hpp"

#include <gmock/gmock.h>

namespace platform {

void PrintTo(const Colour& colour, std::ostream* out);

namespace test {

/// The pixel at a content point of a bitmap that shows the whole content area.
Colour pixelAt(const Bitmap& screen, Point at);
/// The same of a fresh screenshot.
Colour pixelAt(Point at);
/// The box, in pixels, around all that differs clearly from the background; nothing when all is background.
std::optional<Bounds> inkBounds(const Bitmap& bitmap, Colour background = colours::black);

::testing::Matcher<Colour> IsColour(Colour expected, double tolerance = 0.03);

} // namespace test
} // namespace platform
