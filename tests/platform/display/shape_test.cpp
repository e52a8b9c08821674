/*
 * Checks the drawing and hit testing of shapes, groups, containers and masks, and then how the
 * renderer saves work. The first tests probe pixels whose colour follows from the geometry. The
 * later ones drive Renderer::present() and compare the window's own buffer with a screenshot, or
 * ask whether a frame was drawn at all. Whatever the renderer skips or redraws in part must never
 * be visible as a difference.
 */
#include "drawing_test.hpp"

#include "platform/display/capture.hpp"
#include "platform/display/mask.hpp"
#include "platform/display/text.hpp"
#include "platform/host/window.hpp"
#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"

#include <GLES3/gl3.h>

namespace platform::test {
namespace {

using Shapes = DrawingTest;

constexpr Colour grey{0.5, 0.5, 0.5};
// A U open at the top: its hollow runs from 20 to 40 across and from 0 to 40 down, inside a box of
// 60 by 60.
const std::vector<Point> cup{{0, 0}, {20, 0}, {20, 40}, {40, 40}, {40, 0}, {60, 0}, {60, 60}, {0, 60}};

// What the window shows now, the top row first, as a screenshot has it.
Bitmap windowPixels() {
    const Size size = Window::get().pixels();
    Bitmap shown(static_cast<int>(size.width), static_cast<int>(size.height));
    // Drawing may have left another framebuffer bound for reading; 0 is the window.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, shown.width, shown.height, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
    Bitmap upright(shown.width, shown.height);
    const auto row = static_cast<std::size_t>(shown.width) * 4;
    // OpenGL delivers the bottom row first. With a height of 320, row 0 is taken from row 319.
    for (int y = 0; y < shown.height; ++y)
        std::copy_n(&shown.pixels[(shown.height - 1 - y) * row], row, &upright.pixels[y * row]);
    return upright;
}

// How many pixels of two pictures of one size differ by more than a rounding.
int differingPixels(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(a.pixels[i + channel] - b.pixels[i + channel]) > 2) {
                ++count;
                break;
            }
        }
    }
    return count;
}

bool isHit(const Visual& object, Point at) {
    // Compares just the first entry of the path, so an object found further along does not count
    // as hit.
    return input::pathAt(at).front() == object;
}

TEST_F(Shapes, AreFilledStrokedAndSmooth) {
    const auto framed = box({50, 50}, {40, 40}, red);
    // The stroke lies half inside and half outside the edge at 30, so it covers 28 to 32.
    framed->strokeWidth = 4;
    framed->stroke = blue;
    // The half unit puts the rim at 180.5, through the middle of pixel 180, which must come out
    // half covered. The polygon below uses the same offset for its left edge at 20.5.
    display::newCircle({150.5, 50.5}, 30);
    box({250, 50}, {80, 20}, Gradient{red, blue, Gradient::Direction::Left});
    box({350, 50}, {20, 80}, Gradient{red, blue, Gradient::Direction::Up});
    display::newPolygon({50.5, 150}, cup);
    const auto line = display::newLine({120, 120}, {180, 120});
    // The line now has three points. The probe at (150, 150) lies midway between its ends, where a
    // closing segment would run.
    line->append({180, 180});
    line->strokeWidth = 6;
    // With y pointing down, a positive angle lowers the right end of the bar.
    box({250, 150}, {80, 10}, green)->rotation = 45;
    // Covers 350.25 to 350.75, half of one pixel, and so must appear as grey and not vanish or
    // fill the pixel.
    box({350.5, 150}, {0.5, 40}, white);
    box({50, 250}, {40, 20}, ImagePaint{written("fill.png", stripes({green, blue}))});

    expectPixels({{"fill", {50, 50}, red},
                  {"inner half of the stroke", {31, 50}, blue},
                  {"the stroke's square corner", {28, 28}, blue},
                  {"beyond the stroke", {27, 50}, black},
                  {"circle", {170, 70}, white},
                  {"beside the circle", {173, 73}, black},
                  {"the circle's edge", {180, 50}, grey},
                  {"start of a leftward gradient", {289, 50}, red},
                  {"its middle", {250, 50}, {0.5, 0, 0.5}},
                  {"end of an upward gradient", {350, 10}, blue},
                  {"polygon", {30, 130}, white},
                  {"its hollow", {50, 130}, black},
                  {"its edge", {20, 150}, grey},
                  {"second segment", {182, 150}, white},
                  {"an open line is not closed", {150, 150}, black},
                  {"turned clockwise", {270, 170}, green},
                  {"not the other way", {270, 130}, black},
                  {"hairline", {350, 150}, grey},
                  {"image fill", {65, 250}, blue}});
}

TEST_F(Shapes, AreHitOnlyWhereTheyAre) {
    const auto circle = display::newCircle({100, 100}, 30);
    const auto polygon = display::newPolygon({200, 100}, cup);
    // 20 across and 20 down is 28.3 from the centre, within the radius of 30; 25 and 25 is 35.4,
    // outside the circle though inside its square.
    EXPECT_TRUE(isHit(circle, {120, 120}));
    EXPECT_FALSE(isHit(circle, {125, 125}));
    EXPECT_TRUE(isHit(polygon, {180, 80}));
    // In the hollow of the cup, which its bounding box contains.
    EXPECT_FALSE(isHit(polygon, {200, 80}));
    // Points on one line enclose no area, and no polygon is made.
    EXPECT_FALSE(display::newPolygon({}, {{0, 0}, {5, 0}, {9, 0}}));
}

TEST_F(Shapes, GroupsFadeAndContainersClip) {
    const auto group = display::newGroup();
    group->alpha = 0.5;
    group->insert(box({50, 50}, {20, 20}, red.withAlpha(0.5)));
    for (const double degrees : {0, 45}) {
        const auto container = display::newContainer({40, 40});
        // The second container stands at 150 + 2 * 45 = 240, clear of the first.
        container->setPosition({150 + 2 * degrees, 50});
        container->rotation = degrees;
        container->insert(box({}, {200, 200}, green));
    }
    // Turned by 45 degrees, the container's corner reaches 28.3 from its centre, to 268.3, so 264
    // is inside. The point 18 across and 18 down would lie in the upright square but is beyond the
    // slanted side.
    expectPixels({{"alphas multiply", {50, 50}, {0.25, 0, 0}},
                  {"inside", {169, 69}, green},
                  {"clipped", {170, 50}, black},
                  {"tip of the turned container", {264, 50}, green},
                  {"clipped by its slanted side", {258, 68}, black}});
}

TEST_F(Shapes, MasksLimitWhatIsSeenAndHitAndMayNest) {
    const auto mask = Mask::load(written("mask.png", stripes({white, black})));
    const auto shape = box({100, 100}, {200, 200}, red);
    shape->mask = mask;
    // The mask of 20 by 10 pixels becomes 80 by 40, centred on x = 120. White therefore covers 80
    // to 120 and black 120 to 160, and what lies outside the mask is hidden as well.
    shape->maskX = 20;
    shape->maskScaleX = shape->maskScaleY = 4;
    expectPixels({{"white", {90, 100}, red}, {"black", {140, 100}, black}, {"around it", {70, 100}, black}});
    EXPECT_TRUE(isHit(shape, {90, 100}));
    EXPECT_FALSE(isHit(shape, {140, 100}));
    EXPECT_FALSE(isHit(shape, {70, 100}));

    const auto group = display::newGroup();
    group->insert(shape);
    group->mask = mask;
    // The outer mask shows 100 to 140, so only the strip from 100 to 120 passes both.
    group->maskX = 140;
    group->maskY = 100;
    group->maskScaleX = group->maskScaleY = 4;
    expectPixels({{"both", {110, 100}, red}, {"inner only", {90, 100}, black}, {"outer only", {130, 100}, black}});
}

TEST_F(Shapes, AWindowRedrawnWhereItChangedShowsWhatAWholeDrawingWould) {
    Renderer& renderer = Renderer::get();
    // A background of several colours makes a patch that was redrawn wrongly, or from the wrong
    // place, stand out.
    display::newImageRect(written("under.png", stripes({red, green, blue, white})), {480, 320})
        ->setPosition({240, 160});
    const auto moving = box({100, 100}, {60, 40}, red);
    moving->strokeWidth = 3;
    moving->stroke = white;
    const auto glass = box({200, 150}, {120, 120}, blue.withAlpha(0.5));
    const auto turned = box({330, 220}, {80, 30}, green);
    turned->rotation = 30;
    const auto words = display::newText({.text = "Seen through glass", .x = 200, .y = 150});
    // Declared outside the list because one change creates it and a later one fades it further.
    // The changes build on one another, so their order matters.
    Visual still;
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a shape moves under glass",
         [&] {
             moving->x += 70;
             moving->y += 35;
         }},
        {"glass grows clearer", [&] { glass->alpha = 0.3; }},
        {"a turned shape turns on", [&] { turned->rotation = 75; }},
        {"words change", [&] { words->setText("Seen"); }},
        {"a shape goes", [&] { moving->removeSelf(); }},
        {"a shape comes below the rest",
         [&] {
             box({60, 260}, {50, 50}, white)->toBack();
         }},
        {"all changes",
         [&] {
             box({240, 160}, {480, 320}, blue.withAlpha(0.2));
         }},
        {"a little changes after all did", [&] { turned->rotation = 10; }},
        {"a picture of it all fades in over it",
         [&] {
             still = display::captureScreen();
             still->alpha = 0.6;
             turned->rotation = 50;
         }},
        {"the fade goes on", [&] { still->alpha = 0.3; }},
        {"nothing changes", [] {}},
    };
    // The window is drawn once before the changes, so that each of them meets an existing picture.
    ASSERT_TRUE(renderer.present());
    for (const auto& [what, change] : changes) {
        change();
        // The result is not checked, as the last change does nothing; the window has to match in
        // either case.
        renderer.present();
        EXPECT_EQ(differingPixels(windowPixels(), display::screenshot()), 0) << what;
    }
}

// Whatever an opaque picture hides is left undrawn, and so is a frame's clear middle, but not what shows through soft
// edges, nor what a turned picture leaves uncovered.
TEST_F(Shapes, WhatShowsPastAnOpaquePictureIsStillDrawn) {
    Bitmap card(100, 60);
    for (int y = 0; y < card.height; ++y) {
        for (int x = 0; x < card.width; ++x) {
            // Opacity grows from 0 at the edge to 1 at ten pixels in. Shown from x = 70, the card
            // has half opacity at 75, where white over red gives (1, 0.5, 0.5).
            const int fromEdge = std::min({x, y, card.width - 1 - x, card.height - 1 - y});
            card.blend(x, y, white.withAlpha(std::min(1.0, fromEdge / 10.0)));
        }
    }
    const FilePath file = written("card.png", card);
    box({120, 100}, {200, 120}, red);
    display::newImageRect(file, {100, 60})->setPosition({120, 100});
    box({340, 200}, {100, 100}, green);
    const auto turned = display::newImageRect(file, {100, 60});
    turned->setPosition({340, 200});
    // The probe at (300, 165) is inside the upright box around the turned card but off the card
    // itself, so green must remain there.
    turned->rotation = 40;
    // A frame of white, soft on its inner side, with a clear middle.
    Bitmap frame(100, 60);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const int fromEdge = std::min({x, y, frame.width - 1 - x, frame.height - 1 - y});
            // The outer ten pixels are opaque, the next ten fade out, and the rest is clear. At x
            // = 85, which is 15 pixels in, (20 - 15) / 10 gives one half.
            frame.blend(x, y, white.withAlpha(std::clamp((20 - fromEdge) / 10.0, 0.0, 1.0)));
        }
    }
    box({120, 250}, {200, 120}, red);
    display::newImageRect(written("frame.png", frame), {100, 60})->setPosition({120, 250});
    expectPixels({{"the middle", {120, 100}, white},
                  {"half way through the soft edge", {75, 100}, Colour{1, 0.5, 0.5}, 0.08},
                  {"beside it", {40, 100}, red},
                  {"a corner that the turned picture leaves", {300, 165}, green},
                  {"under the turned picture", {340, 200}, white},
                  {"through the frame", {120, 250}, red},
                  {"half way into the frame", {85, 250}, Colour{1, 0.5, 0.5}, 0.08},
                  {"on the frame", {72, 250}, white}});
}

TEST_F(Shapes, AFrameIsDrawnOnlyWhenItWouldLookDifferent) {
    Renderer& renderer = Renderer::get();
    const auto shape = box({50, 50}, {20, 20}, red);
    shape->effect = Effect::gaussianBlur(10, 140);
    const auto unseen = box({90, 50}, {20, 20}, white);
    // An opacity of 0.01 is treated as invisible, whether it comes from the object or, as below,
    // from its fill.
    unseen->alpha = 0.01;
    const auto faint = box({90, 90}, {20, 20}, white.withAlpha(0.01));
    EXPECT_TRUE(renderer.present());

    // Four changes that cannot be seen: a new order among shapes that hide nothing of each other,
    // two moves of invisible ones, and a box beyond the right border at 480.
    shape->toFront();
    unseen->x += 5;
    faint->x += 5;
    box({900, 50}, {20, 20}, white);
    pilot->frames(3);
    EXPECT_FALSE(renderer.present());

    shape->fill = blue;
    EXPECT_TRUE(renderer.present());
    // Asks for a new drawing although nothing has changed since the last one.
    renderer.invalidate();
    EXPECT_TRUE(renderer.present());
}

} // namespace
} // namespace platform::test
