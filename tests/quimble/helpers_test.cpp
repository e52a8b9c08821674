/*
 * Pins down the helpers of Maths, Random and Utils with worked values, chosen mostly at their
 * edges. The tests use plain TEST and not the fixture, so no Core is started and they share no
 * state.
 */
#include "framework_test.hpp"

namespace quimble::test {
namespace {

using platform::Point;

TEST(FrameworkMaths, Angles) {
    // Angles here start from +y, so (-1, 0) is at 90, whereas vectorFromAngle below starts from -y
    // and has 90 at (1, 0): the two are half a turn apart.
    for (const auto& [to, angle] : {std::pair{Point{0, 1}, 0}, {{-1, 0}, 90}, {{0, -1}, -180}, {{1, 0}, -90}})
        EXPECT_DOUBLE_EQ(Maths::angleBetweenVectors({}, to), angle);
    for (const auto& [given, normal] : {std::pair{180, 180}, {-180, 180}, {540, 180}, {-190, 170}})
        EXPECT_EQ(Maths::normaliseAngle(given), normal);
    // From 10 with 30 allowed, 100 stops at 40 and -100 at -20; 350 is just 20 away across zero
    // and comes back unchanged.
    for (const auto& [given, limited] : {std::pair{100, 40}, {20, 20}, {-100, -20}, {350, 350}})
        EXPECT_EQ(Maths::limitRotation(10, given, 30), limited);
    EXPECT_EQ(Maths::limitedAngleBetweenVectors({}, {-1, 0}, 10, 45), 55);
    EXPECT_NEAR(Maths::vectorFromAngle(90).x, 1, 1e-9);
    EXPECT_NEAR(Maths::vectorFromAngle(0).y, -1, 1e-9);
}

TEST(FrameworkMaths, Numbers) {
    for (const auto& [value, decimals, rounded] : {std::tuple{2.5, 0, 3.0}, {-2.5, 0, -2.0}, {1.25, 1, 1.3}})
        EXPECT_DOUBLE_EQ(Maths::round(value, decimals), rounded) << value;
    // Both indices count from 1: (2 - 1) * 5 + 3 = 8.
    EXPECT_EQ(Maths::indexFrom2DArray(2, 3, 5), 8);
    // The result is capped at the upper end but not at the lower.
    EXPECT_EQ(Maths::normalise(15, 0, 10), 1);
    EXPECT_EQ(Maths::normalise(-5, 0, 10), -0.5);
    EXPECT_TRUE(Maths::pointInCircle({3, 4}, 5, {}));
    EXPECT_FALSE(Maths::pointInCircle({3, 4.1}, 5, {}));
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_THAT(Random::inRange(5), ::testing::AllOf(::testing::Ge(0), ::testing::Le(5)));
    EXPECT_FALSE(Random::string(0));
    EXPECT_EQ(Random::string(12).value().size(), 12);
}

TEST(FrameworkMaths, Polygons) {
    // An L of area 3, whose sign follows the winding. Its centre's y is (2 * 0.5 + 1 * 1.5) / 3 =
    // 5/6.
    std::vector<Point> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_TRUE(Maths::pointInPolygon(ell, {0.5, 1.5}));
    EXPECT_FALSE(Maths::pointInPolygon(ell, {1.5, 1.5}));
    EXPECT_EQ(Maths::areaOfPolygon(ell), 3);
    EXPECT_EQ(Maths::areaOfPolygon(Utils::reverseTable(ell)), -3);
    EXPECT_NEAR(Maths::centreOfPolygon(ell).value().y, 5.0 / 6, 1e-9);
    EXPECT_FALSE(Maths::centreOfPolygon({}));
}

TEST(FrameworkUtils, Texts) {
    for (const auto& [number, text] :
         {std::pair{999.0, "999"}, {1000, "1,000"}, {-123456, "-123,456"}, {1234567.891, "1,234,567.891"}})
        EXPECT_EQ(Utils::seperateThousands(number), text);
    const auto time = Utils::framesToTime(3723 * 60);
    EXPECT_EQ(time.hours + time.minutes + time.seconds + time.milliseconds, "01020300");
    EXPECT_THAT(Utils::splitString(":a::b;c", ":;"), ElementsAre("a", "b", "c"));
    // The extension is what stands between the first two dots, not what follows the last.
    EXPECT_EQ(Utils::getExtensionFromFilename("a.tar.gz"), "tar");
    EXPECT_FALSE(Utils::getExtensionFromFilename("plain"));
    EXPECT_FALSE(Utils::getFilenameFromPath("//"));
    EXPECT_THAT(Utils::generateUUID(),
                ::testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    EXPECT_NE(Utils::generateUUID(), Utils::generateUUID());
}

} // namespace
} // namespace quimble::test
