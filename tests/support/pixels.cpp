/*
 * Reads colours out of bitmaps for tests, compares them with a tolerance and prints them legibly
 * when a check fails.
 */
#include "support/pixels.hpp"

namespace platform {
namespace {

double difference(Colour a, Colour b) {
    // The worst channel decides: red off by 0.02 and green by 0.1 gives 0.1.
    return std::max(
        {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue), std::abs(a.alpha - b.alpha)});
}

MATCHER_P2(IsNear, expected, tolerance, "") {
    return difference(arg, expected) <= tolerance;
}

} // namespace

// GoogleTest finds this through the namespace of Colour, so it must stay outside `test`.
void PrintTo(const Colour& colour, std::ostream* out) {
    *out << fmt::format("rgba({:.2f}, {:.2f}, {:.2f}, {:.2f})", colour.red, colour.green, colour.blue, colour.alpha);
}

namespace test {

Colour pixelAt(const Bitmap& screen, Point at) {
    const Size content = display::contentSize();
    // With 1280 pixels for 640 content units, x 100 reads column 200. A point on the far edge
    // would fall one past the last column.
    return screen.at(static_cast<int>(at.x * screen.width / content.width),
                     static_cast<int>(at.y * screen.height / content.height));
}

Colour pixelAt(Point at) {
    return pixelAt(display::screenshot(), at);
}

std::optional<Bounds> inkBounds(const Bitmap& bitmap, Colour background) {
    std::optional<Bounds> all;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // A lone pixel at (3, 4) gives the box 3, 4 to 4, 5, so widths count pixels.
            const Bounds pixel{1.0 * x, 1.0 * y, x + 1.0, y + 1.0};
            if (difference(bitmap.at(x, y), background) > 0.25)
                all = all ? all->united(pixel) : pixel;
        }
    }
    return all;
}

::testing::Matcher<Colour> IsColour(Colour expected, double tolerance) {
    return IsNear(expected, tolerance);
}

} // namespace test
} // namespace platform
