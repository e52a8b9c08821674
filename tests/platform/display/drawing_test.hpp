/*
 * Gives the display tests their common ground: pure colours, and a fixture that boots the platform
 * before each test, makes shapes, test pictures and files, and compares chosen pixels with what is
 * expected.
 */
#pragma once

#include "platform/display/shape.hpp"
#include "support/pixels.hpp"
#include "support/platform_test.hpp"

namespace platform::test {

constexpr Colour red{1, 0, 0};
constexpr Colour green{0, 1, 0};
constexpr Colour blue{0, 0, 1};
using colours::black;
using colours::white;

/// A window of 480 by 320 pixels, so that a unit is a pixel.
class DrawingTest : public PlatformTest {
protected:
    struct Probe {
        const char* what;
        Point at;
        Colour expected;
        double tolerance = 0.03;
    };

    void SetUp() override { boot({.width = 480, .height = 320}); }

    static ShapeHandle box(Point centre, Size size, Paint fill) {
        auto shape = display::newRect(centre, size);
        shape->fill = std::move(fill);
        return shape;
    }

    /// Upright stripes, each a square of `side` pixels.
    static Bitmap stripes(const std::vector<Colour>& colours, int side = 10) {
        Bitmap bitmap(side * static_cast<int>(colours.size()), side);
        // Runs down one column after another. With a side of 10, i = 234 is x = 23, y = 4, and 23
        // / 10 picks colour 2.
        for (int i = 0; i < bitmap.width * side; ++i)
            bitmap.blend(i / side, i % side, colours[i / side / side]);
        return bitmap;
    }

    static FilePath written(const std::string& name, const Bitmap& bitmap) {
        FilePath file{name, BaseDir::Documents};
        // An ASSERT would not compile here, as it returns without a value.
        EXPECT_TRUE(bitmap.save(file));
        return file;
    }

    // The default is evaluated at each call, so leaving it out takes a new screenshot.
    static void expectPixels(const std::vector<Probe>& probes, const Bitmap& bitmap = display::screenshot()) {
        for (const Probe& probe : probes) {
            EXPECT_THAT(bitmap.at(static_cast<int>(probe.at.x), static_cast<int>(probe.at.y)),
                        IsColour(probe.expected, probe.tolerance))
                << probe.what;
        }
    }
};

} // namespace platform::test
