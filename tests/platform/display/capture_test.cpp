/*
 * Checks stills of the screen or of single objects, pictures saved to files, and shader effects,
 * by reading back pixels. The tests place shapes, take a still or set an effect, then compare a
 * fresh screenshot or a reloaded file with colours worked out by hand. A still is itself an object
 * on the stage, above what was there before, so the tests change or remove the original to prove
 * which of the two is seen. Captures and Effects are one fixture under two names.
 */
#include "drawing_test.hpp"

#include "platform/display/effects.hpp"

namespace platform::test {
namespace {

using Captures = DrawingTest;
using Effects = DrawingTest;

TEST_F(Captures, TheScreenIsKeptAsItWasWithoutTheNativeLayer) {
    const auto shape = box({50, 50}, {20, 20}, red);
    display::nativeLayer()->insert(box({100, 50}, {20, 20}, green));
    const auto still = display::captureScreen();
    // An ordinary screenshot does include the native layer; the still taken just before must not.
    expectPixels({{"native layer", {100, 50}, green}});

    display::nativeLayer()->removeChildren();
    shape->fill = blue;
    // The live shape now reaches from -50 to 150 and lies under both probes. Red can therefore
    // come only from the still, and black shows that the still is opaque where it is empty.
    shape->setSize({200, 200});
    expectPixels({{"as it was", {50, 50}, red}, {"opaque, without the native layer", {100, 50}, black}});
    still->alpha = 0.5;
    // Half of the red still over the blue shape beneath it.
    expectPixels({{"fading", {50, 50}, {0.5, 0, 0.5}}});
}

TEST_F(Captures, AnObjectIsTakenAloneWhereItStands) {
    const auto group = display::newGroup();
    group->setPosition({100, 100});
    group->setScale(2);
    // In the group's scale the shape is centred on (120, 100) and measures 40 by 20, so it covers
    // 100 to 140 across and 90 to 110 down.
    const auto shape = box({10, 0}, {20, 10}, red);
    group->insert(shape);
    box({120, 100}, {4, 4}, green);
    const auto still = display::capture(shape);
    EXPECT_EQ(still->contentBounds(), shape->contentBounds());
    shape->removeSelf();
    // The original is gone and the green box lay above it, so red here is the still, on top. The
    // second probe is the last pixel inside its far corner.
    expectPixels({{"over the other", {120, 100}, red}, {"scaled", {139, 109}, red}});
    // An object that was removed, and a group without content, give no still.
    EXPECT_FALSE(display::capture(shape));
    EXPECT_FALSE(display::capture(display::newGroup()));
}

TEST_F(Captures, SavesARegionAtAnyDensity) {
    const auto note = box({110, 105}, {10, 10}, red.withAlpha(0.5));
    // 40 by 20 units at 4 pixels each make 160 by 80 pixels. The note begins 5 units from the left
    // of the region, which is pixel 20, and at its very top.
    const CaptureOptions options{.region = Bounds{100, 100, 140, 120}, .pixelsPerUnit = 4};
    const FilePath png{"notes/a.png", BaseDir::Documents};
    const FilePath jpeg{"a.jpg", BaseDir::Documents};
    ASSERT_TRUE(display::save(note, png, options));
    ASSERT_TRUE(display::save(note, jpeg, options));
    EXPECT_EQ(display::imageSize(jpeg), (Size{160, 80}));
    EXPECT_THAT(files::read(jpeg).value(), ::testing::StartsWith("\xFF\xD8"));
    expectPixels({{"first pixel", {20, 0}, red.withAlpha(0.5)}, {"beside it", {19, 0}, colours::clear}},
                 Bitmap::load(png).value());
    // The PNG kept the transparency; the JPEG has none, so the half-clear red is laid on black.
    expectPixels({{"on black", {40, 20}, {0.5, 0, 0}}, {"beside it", {120, 60}, black}}, Bitmap::load(jpeg).value());

    // A save that fails must not touch the file that is already there.
    const auto before = files::read(png);
    EXPECT_FALSE(display::save(nullptr, png));
    EXPECT_EQ(files::read(png), before);

    display::saveToPhotoLibrary(note);
    display::saveToPhotoLibrary(note);
    // Saving the same object twice must not replace the first picture.
    EXPECT_EQ(files::list({"", BaseDir::PhotoLibrary}).size(), 2);
}

TEST_F(Effects, ABlurSpreadsInItsDirectionAndKeepsTheBorders) {
    // White fills the left half of the window, up to x = 240.
    box({120, 160}, {240, 320}, white);
    const auto still = display::captureScreen();
    still->effect = Effect::gaussianBlur(20, 140);
    // The corner stays white, so nothing dark is drawn in from beyond the border. Pixel 240 is the
    // first one past the edge, hence a little under half.
    expectPixels({{"corner", {0, 0}, white},
                  {"on the edge", {240, 160}, {0.47, 0.47, 0.47}, 0.06},
                  {"near it", {247, 160}, {0.15, 0.15, 0.15}, 0.06},
                  {"far from it", {280, 160}, black}});
    // With the horizontal part off, each column is blurred only within itself, and column 247 is
    // black throughout.
    still->effect->params["horizontal"]["blurSize"] = 0;
    expectPixels({{"blurred along the edge only", {247, 160}, black}});
}

TEST_F(Effects, BuiltInAndDefinedShadersColourAnObject) {
    display::defineEffect({{"name", "paint"},
                           {"defaults", {{"ink", {0, 1, 0}}}},
                           {"fragment", "uniform vec3 ink; vec4 effect(vec2 uv) { return vec4(ink, 1.0); }"}});
    // Defining a faulty shader does not stop the test; an object that uses it is drawn without an
    // effect, as the cases show.
    display::defineEffect({{"name", "broken"}, {"fragment", "nonsense"}});
    const auto shape = box({50, 50}, {20, 20}, red);
    // The shape is pure red, whose grey value is 0.3. Desaturating goes halfway there: (1 + 0.3) /
    // 2 = 0.65 and (0 + 0.3) / 2 = 0.15. Contrast 0.5 halves the distance from the middle, giving
    // 0.75 and 0.25, and exposure -1 halves the light.
    const std::vector<std::pair<Effect, Colour>> cases{{{"filter.grayscale"}, {0.3, 0.3, 0.3}},
                                                       {{"filter.invert"}, {0, 1, 1}},
                                                       {{"filter.sepia"}, {0.36, 0.3, 0.23}},
                                                       {{"filter.desaturate"}, {0.65, 0.15, 0.15}},
                                                       {{"filter.saturate", {{"intensity", 0}}}, {0.3, 0.3, 0.3}},
                                                       {{"filter.brightness", {{"intensity", 0.5}}}, {1, 0.5, 0.5}},
                                                       {{"filter.contrast", {{"contrast", 0.5}}}, {0.75, 0.25, 0.25}},
                                                       {{"filter.exposure", {{"exposure", -1}}}, {0.5, 0, 0}},
                                                       {{"filter.monotone", {{"r", 0}}}, {0, 0.3, 0.3}},
                                                       {{"filter.vignette", {{"radius", -1}}}, black},
                                                       {{"filter.paint", {{"ink", {0, 0, 1}}}}, blue},
                                                       {{"filter.paint"}, green},
                                                       {{"filter.broken"}, red},
                                                       {{"filter.unknown"}, red}};
    for (const auto& [effect, expected] : cases) {
        shape->effect = effect;
        EXPECT_THAT(pixelAt({50, 50}), IsColour(expected)) << effect.name;
    }
    // Draws the unknown effect once more. There must still be one warning for it and one for the
    // broken shader, not one for each frame.
    display::screenshot();
    EXPECT_EQ(warnings.size(), 2);
}

TEST_F(Effects, TheTubeShowsItsContentLiveAndGivesItBack) {
    const auto scene = display::newGroup();
    const auto content = scene->add<GroupObject>();
    // Lies above the content, so that the end of the test can tell whether the content returned to
    // its old place in the order.
    const auto above = scene->add<GroupObject>();
    const auto shape = box({240, 160}, {60, 60}, Colour{0, 0.6, 0});
    content->insert(shape);
    const auto screen = display::newGroup();
    CrtEffect tube(content, screen);

    const Bitmap shown = display::render(screen, {.background = black});
    // Three neighbouring rows inside an evenly filled box; a difference between them can come only
    // from the tube.
    const auto [dim, bright] =
        std::minmax({shown.at(240, 159).green, shown.at(240, 160).green, shown.at(240, 161).green});
    EXPECT_GT(dim, 0.5);
    EXPECT_GT(bright - dim, 0.05) << "scan lines";
    // The box ends at x = 270, so green at 274 is light that spread beyond it.
    EXPECT_GT(shown.at(274, 160).green, 0.03) << "glow";
    shape->fill = red;
    EXPECT_GT(pixelAt({240, 160}).red, 0.8);

    // A change is shaded on its own, and must look as if the whole had been.
    const auto spark = box({440, 40}, {20, 20}, white);
    content->insert(spark);
    // Draws the spark in its old place first, so that the move is a small change to a picture
    // already shaded.
    display::screenshot();
    spark->x -= 8;
    const Bitmap patched = display::screenshot();
    // Drawing at another density comes between the two screenshots, which must then agree exactly,
    // without the tolerance that probes have.
    display::render(screen, {.pixelsPerUnit = 0.5});
    EXPECT_TRUE(patched == display::screenshot());

    tube.destroy();
    EXPECT_TRUE(scene->children() == (std::vector<Visual>{content, above}));
    expectPixels({{"plain again", {240, 160}, red}, {"no glow", {274, 160}, black, 0}});
}

} // namespace
} // namespace platform::test
