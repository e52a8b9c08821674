/*
 * Checks how pictures reach the screen: the choice of a file variant for the display density, bad
 * files, caching, sheets, sprites and particles. Most tests write small striped bitmaps to files,
 * show them, and tell by the colour of a pixel which picture, frame or variant was drawn. The
 * warnings collected by the fixture serve as a second witness, since they show whether and how
 * often a file was decoded in vain.
 */
#include "drawing_test.hpp"

#include "platform/display/emitter.hpp"
#include "platform/display/sprite.hpp"
#include "platform/render/recent.hpp"

namespace platform::test {
namespace {

using Images = DrawingTest;
using ::testing::ElementsAre;

TEST_F(Images, TheVariantSuitsTheDisplay) {
    const FilePath all = written("all.png", stripes({red}));
    written("all@2x.png", stripes({green}, 20));
    written("all@4x.png", stripes({blue}, 40));
    const FilePath small = written("small.png", stripes({red}));
    written("small@2x.png", stripes({green}, 20));
    // The small picture has no variant for scale 4 and falls back to the one for 2.
    for (const auto& [scale, ofAll, ofSmall] : {std::tuple{1, red, red}, {2, green, green}, {4, blue, green}}) {
        boot({.width = 480 * scale, .height = 320 * scale});
        display::newImageRect(all, {40, 40})->setPosition({50, 50});
        display::newImageRect(small, {40, 40})->setPosition({100, 50});
        // The picture covers 30 to 70, so this lies near its far corner and shows that the larger
        // variant still fills the same rectangle.
        EXPECT_THAT(pixelAt({68, 68}), IsColour(ofAll)) << scale;
        EXPECT_THAT(pixelAt({100, 50}), IsColour(ofSmall)) << scale;
        // Sizes are those of the plain file, whichever variant is drawn.
        EXPECT_EQ(display::imageContentSize(all), (Size{10, 10}));
        EXPECT_EQ(display::newImage(all)->width(), 10);
    }
}

TEST_F(Images, ABadFileGivesNothingAndOneLine) {
    const std::string png = stripes({red, green}).encodePng();
    const std::string jpeg = stripes({red, green}, 64).encodeJpeg();
    const std::map<std::string, std::string> contents{{"empty.png", ""},
                                                      {"text.png", "not a picture"},
                                                      {"cut.png", png.substr(0, png.size() - 20)},
                                                      {"cut.jpg", jpeg.substr(0, jpeg.size() - 20)},
                                                      {"huge.png", std::string(png).replace(16, 2, "\x01\x01")}};
    for (const auto& [name, bytes] : contents)
        files::write({name, BaseDir::Documents}, bytes);
    for (const char* name : {"missing.png", "empty.png", "text.png", "cut.png", "cut.jpg", "huge.png"}) {
        warnings.clear();
        EXPECT_FALSE(display::imageSize({name, BaseDir::Documents})) << name;
        EXPECT_FALSE(display::newImageRect({name, BaseDir::Documents}, {10, 10})) << name;
        // Two requests for the same bad file together give a single warning. It names the file,
        // and the missing one was never written at all.
        EXPECT_THAT(warnings, ElementsAre(::testing::HasSubstr(name)));
    }

    // Damage in the middle shows only when the picture is decoded.
    warnings.clear();
    // The header and the length of the data stay intact, so the damage is not noticed while the
    // object is made.
    files::write({"rotten.png", BaseDir::Documents}, std::string(png).replace(png.find("IDAT") + 4, 8, 8, 'x'));
    // Centred on the origin, a rectangle of twice the window's size covers the whole window with
    // its lower right quarter.
    box({}, {960, 640}, blue);
    display::newImageRect({"rotten.png", BaseDir::Documents}, {960, 640});
    EXPECT_THAT(warnings, ::testing::IsEmpty());
    EXPECT_THAT(pixelAt({5, 5}), IsColour(blue));
    // The second drawing must not try, and warn, again.
    EXPECT_THAT(pixelAt({5, 5}), IsColour(blue));
    EXPECT_EQ(warnings.size(), 1);
}

TEST_F(Images, ARewrittenFileOrANewBitmapShowsAtOnce) {
    for (const Colour colour : {red, green}) {
        // The same name is written twice, so a picture cached from the first round would show red
        // in the second.
        display::newImage(written("photo.png", stripes({colour})));
        EXPECT_THAT(pixelAt({2, 2}), IsColour(colour));
    }
    // An empty bitmap is allowed and draws nothing, so the green picture below stays visible until
    // a real one is set.
    const auto video = display::newImageRect(Bitmap{}, {20, 20});
    EXPECT_THAT(pixelAt({2, 2}), IsColour(green));
    video->setBitmap(stripes({blue.withAlpha(0.5)}));
    EXPECT_THAT(pixelAt({2, 2}), IsColour({0, 0.5, 0.5}));
}

TEST_F(Images, OnlyAnOpaqueFullScreenPictureHidesWhatIsBeneath) {
    const FilePath hidden = written("hidden.png", stripes({red}));
    display::newImage(hidden);
    // With its file gone, the picture would give a warning if drawing ever tried to decode it.
    files::remove(hidden);
    const auto cover = display::newImageRect(stripes({green}), {960, 640});
    EXPECT_THAT(pixelAt({2, 2}), IsColour(green));
    EXPECT_THAT(warnings, ::testing::IsEmpty()) << "the hidden picture was decoded";

    // This cover is half clear, so the green one below it must be drawn as well.
    display::newImageRect(stripes({blue.withAlpha(0.5)}), {960, 640});
    EXPECT_THAT(pixelAt({2, 2}), IsColour({0, 0.5, 0.5}));
}

TEST(PictureCache, KeepsWhatIsHeldAndTheLatestOfTheRest) {
    Recent<int, int> cache(2);
    const auto held = cache.add(0, std::make_shared<int>(), 1);
    for (int key = 1; key <= 5; ++key) {
        cache.add(key, std::make_shared<int>(), 1);
        // Looking up 1 each round keeps it recent. At the end 0 stays because it is held, 1
        // because it was used, and 4 and 5 as the newest, while 2 and 3 are dropped.
        cache.find(1);
    }
    std::vector<int> kept;
    std::ranges::copy_if(std::views::iota(0, 6), std::back_inserter(kept), [&](int key) { return !!cache.find(key); });
    EXPECT_THAT(kept, ElementsAre(0, 1, 4, 5));
}

TEST_F(Images, SheetsAreCutIntoFramesThatDoNotBleed) {
    const FilePath file = written("sheet.png", stripes({red, green, blue}));
    // The sheet has 30 by 10 pixels but is declared as 15 by 5, so a frame of 5 units is 10 pixels
    // wide and frame 2 is exactly the green stripe.
    const auto grid = ImageSheet::load(
        file, {{"width", 5}, {"height", 5}, {"numFrames", 3}, {"sheetContentWidth", 15}, {"sheetContentHeight", 5}});
    const auto list = ImageSheet::load(file, *json::parse(R"({"frames": [{"x": 20, "width": 10, "height": 10}]})"));
    display::newImageRect(grid, 2, {100, 100})->setPosition({50, 50});
    // The list has one frame, and asking for number 7 shows that one.
    display::newImage(list, 7)->setPosition({150, 50});
    // Enlarged tenfold, a frame that took in its neighbours would show red or blue at its
    // outermost pixels.
    expectPixels({{"left edge", {0, 50}, green}, {"right edge", {99, 50}, green}, {"listed", {146, 50}, blue}});
    EXPECT_FALSE(ImageSheet::load(file, Json::object()));
}

TEST_F(Images, SpritesPlayTheirSequences) {
    const auto sheet = ImageSheet::load(written("sheet.png", stripes({red, green, blue})),
                                        {{"width", 10}, {"height", 10}, {"numFrames", 3}});
    const auto sprite = display::newSprite(sheet, *json::parse(R"([
        {"name": "loop", "start": 1, "count": 3, "time": 300},
        {"name": "bounce", "start": 1, "count": 3, "time": 300, "loopDirection": "bounce"},
        {"name": "once", "frames": [3, 1, 2], "time": 300, "loopCount": 1}])"));
    // Time passes before play() is called, and the sprite must stay on its first frame.
    pilot->wait(200);
    EXPECT_EQ(sprite->frame(), 1);
    const std::vector<std::pair<const char*, std::vector<int>>> cases{
        {"loop", {2, 3, 1, 2}}, {"bounce", {2, 3, 2, 1}}, {"once", {2, 3, 3, 3}}};
    for (const auto& [name, frames] : cases) {
        sprite->setSequence(name);
        sprite->play();
        for (const int frame : frames) {
            // Three frames share 300 ms, and six drawn frames carry the sprite on by one. The
            // sequence that plays once stays at its end.
            pilot->frames(6);
            EXPECT_EQ(sprite->frame(), frame) << name;
        }
    }
    EXPECT_FALSE(sprite->isPlaying());
    // frame() counts places in the sequence, not in the sheet: the third place of "once" is sheet
    // frame 2, which is green.
    EXPECT_THAT(pixelAt({2, 2}), IsColour(green));
}

TEST_F(Images, ParticlesFlyFreezeAndDieOut) {
    const auto emitter = display::newEmitter(
        *json::parse(R"({"rate": 50, "lifetime": 1000, "angle": 0, "speed": 100, "colours": [[1, 0, 0, 1]]})"));
    emitter->setPosition({100, 100});
    const auto trail = [] { return inkBounds(display::screenshot()).value_or(Bounds{}); };
    pilot->wait(500);
    emitter->pause();
    pilot->wait(2000);
    // At 100 units a second the oldest particle has gone 50 units in 500 ms. The pause of 2000 ms
    // is longer than a lifetime, yet nothing moves or dies in it.
    EXPECT_NEAR(trail().xMin, 100, 5);
    EXPECT_NEAR(trail().xMax, 150, 5);

    emitter->start();
    pilot->wait(200);
    emitter->stop();
    pilot->wait(600);
    // The youngest particle left the emitter 600 ms ago and is at 160. Older ones die after 1000
    // ms, which is at 200.
    EXPECT_NEAR(trail().xMin, 160, 5);
    EXPECT_NEAR(trail().xMax, 200, 5);
    pilot->wait(500);
    // After 500 ms more even the youngest is past its lifetime, and no ink stands for empty
    // bounds.
    EXPECT_EQ(trail(), Bounds{});
}

} // namespace
} // namespace platform::test
