/*
 * Checks the helpers for text, file names, addresses and angles against tables of input and
 * expected result, on the bare platform without a game.
 */
#include "adventure/utils.hpp"
#include "support/platform_test.hpp"

namespace adventure::test {
namespace {

using namespace ::testing;
using namespace Utils;
using EngineUtils = platform::test::PlatformTest;

TEST_F(EngineUtils, SplitsAtAPatternUpToAMaximum) {
    EXPECT_THAT(splitString("a,b,,c,", ","), ElementsAre("a", "b", "", "c", ""));
    // The maximum drops what is left over; "c" is not joined to the last piece.
    EXPECT_THAT(splitString("a,b,c", ",", 2), ElementsAre("a", "b"));
    EXPECT_THAT(splitString("a.b", "%."), ElementsAre("a", "b"));
    // The dot stands for any character, so "-x" and "-y" separate, while the final "-" has nothing
    // after it and stays.
    EXPECT_THAT(splitString("a-xb-yc-", "-."), ElementsAre("a", "b", "c-"));
    EXPECT_THAT(splitString("abc", "", 2), ElementsAre("a", "b"));
}

TEST_F(EngineUtils, TakesFileNamesAndWordsApart) {
    EXPECT_EQ(getFileFromFilename("doors/red@2x.old.png"), "doors/red");
    // The extension is the piece after the first dot, not the last.
    EXPECT_EQ(getExtensionFromFilename("a.b.c"), "b");
    EXPECT_EQ(getExtensionFromFilename("a"), std::nullopt);
    EXPECT_EQ(getFilenameFromPath("a/b/c.png"), "c.png");
    EXPECT_EQ(capitaliseFirstLetterOfString("2nd floor a-b"), "2nd Floor A-B");
    EXPECT_EQ(getNumberFromString({{"x", "contentHeight"}, {"y", "random|4~4"}}), (Json{{"x", 320}, {"y", 4}}));
    EXPECT_EQ(getNumberFromString("random|4"), "random|4");
}

TEST_F(EngineUtils, KnowsAnEmailAddress) {
    for (const char* good : {"pim.o@mere.example", "a+b@x-y.co.uk"})
        EXPECT_TRUE(isEmail(good)) << good;
    for (const char* bad : {"", "a@b@c.de", "a b@c.de", ".a@c.de", "a..b@c.de", "a@c.d", "a@c.d3", "a@-c.de", "a@.de"})
        EXPECT_FALSE(isEmail(bad)) << bad;
    // The format pads an empty text to 65 letters, one more than the 64 allowed before the @.
    EXPECT_FALSE(isEmail(fmt::format("{:a<65}@c.de", "")));
}

TEST_F(EngineUtils, MeasuresBearingsClockwise) {
    // Up is negative y. The second function counts from straight down and gives 360 there, not 0.
    for (const auto& [to, fromUp, fromDown] : {std::tuple{Point{0, -5}, 0, 180},
                                               {{5, 0}, 90, 270},
                                               {{1, 1}, 135, 315},
                                               {{0, 5}, 180, 360},
                                               {{-5, 0}, 270, 90},
                                               {{-1, -1}, 315, 135}}) {
        EXPECT_DOUBLE_EQ(getAngleBetween({}, to), fromUp);
        EXPECT_DOUBLE_EQ(getAngleBetweenEx({}, to), fromDown);
    }
    EXPECT_TRUE(isNan(getAngleBetween({}, {})));
    // From 5 above the centre, a quarter turn clockwise leads to 5 right of it.
    EXPECT_NEAR(distance(rotateAroundPoint({10, 5}, {10, 10}, 90), {15, 10}), 0, 1e-9);
    EXPECT_EQ(findNearestValue(45, std::array{-90.0, 0.0, 90.0}), 2);
    EXPECT_EQ(findNearestValue(45, {}), std::nullopt);
}

} // namespace
} // namespace adventure::test
