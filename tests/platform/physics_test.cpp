/*
 * Runs the physics simulation and checks falling and landing, the order of ray hits and the drawn
 * outlines. Bodies are tied to display objects: the simulation moves the object, and a test moves
 * the body by setting the object's position. Nothing can be added before start().
 */
#include "platform/display/shape.hpp"
#include "platform/physics/physics.hpp"
#include "support/pixels.hpp"
#include "support/platform_test.hpp"

namespace platform::test {
namespace {

using namespace physics;

class Physics : public PlatformTest {
protected:
    static Visual body(Point centre, Size size, BodyType type, const Json& options = {}) {
        Visual object = display::newContainer(size);
        object->setPosition(centre);
        // Adding a body must succeed exactly when the physics has been started.
        EXPECT_EQ(addBody(object, type, BodyOptions::fromJson(options)), isLoaded());
        return object;
    }
};

TEST_F(Physics, ABodyFallsUntilItLandsAndOnlyWhileTheSimulationRuns) {
    const Visual early = body({300, 0}, {20, 20}, BodyType::Dynamic);
    start();
    const Visual floor = body({100, 300}, {200, 20}, BodyType::Static);
    const Visual crate = body({100, 0}, {20, 20}, BodyType::Dynamic, {{"bounce", 0}});
    pilot->wait(1000);
    // After a second of free fall the crate has covered 9.8 / 2 metres, at 30 units to the metre:
    // 147.
    EXPECT_NEAR(crate->y, 9.8 / 2 * 30, 3);

    physics::pause();
    const double height = crate->y;
    pilot->wait(500);
    EXPECT_EQ(crate->y, height);
    start();
    pilot->wait(3000);
    // The floor's centre is at 300, and both are 20 high, so the centres rest 20 apart.
    EXPECT_NEAR(crate->y, 280, 1);
    EXPECT_EQ(early->y, 0);

    // Moving the floor must also wake the crate that came to rest on it.
    floor->y = 400;
    pilot->wait(3000);
    EXPECT_NEAR(crate->y, 380, 1);
    setGravity({0, -9.8});
    pilot->wait(1000);
    EXPECT_LT(crate->y, 300);
}

TEST_F(Physics, ARayMeetsTheBodiesInOrderWhereTheirObjectsAreNow) {
    start();
    const Visual far = body({300, 0}, {20, 20}, BodyType::Static, {{"shape", {-30, -10, 30, 0, -30, 10}}});
    const Visual near = body({100, 0}, {20, 20}, BodyType::Static, {{"radius", 40}});
    // These three points lie on one line and enclose nothing, so the body takes the object's 20 by
    // 20 box, which the ray meets at 190.
    const Visual flat = body({200, 500}, {20, 20}, BodyType::Dynamic, {{"shape", {0, 0, 1, 1, 2, 2}}});
    body({150, 0}, {0, 0}, BodyType::Dynamic)->removeSelf();
    EXPECT_FALSE(addBody(near, BodyType::Dynamic));
    // The ray must find the body here at once, with no frame in between.
    flat->y = 0;

    std::vector<std::pair<Visual, long>> hits;
    for (const RayHit& hit : rayCast({0, 0}, {400, 0}))
        hits.emplace_back(hit.object, std::lround(hit.position.x));
    // Sorted by distance, not by age. The circle begins at 100 - 40, the triangle at 300 - 30.
    EXPECT_EQ(hits, (decltype(hits){{near, 60}, {flat, 190}, {far, 270}}));
    EXPECT_TRUE(rayCast({5, 5}, {5, 5}).empty());
}

TEST_F(Physics, DrawModesShowTheOutlinesOverThePictureOrInPlaceOfIt) {
    start();
    addBody(display::newRect({100, 100}, {40, 40}), BodyType::Static, {.radius = 60});
    body({300, 100}, {40, 40}, BodyType::Static);
    for (const DrawMode mode : {DrawMode::Hybrid, DrawMode::Debug, DrawMode::Normal}) {
        setDrawMode(mode);
        pilot->frames(1);
        EXPECT_THAT(pixelAt({100, 100}), IsColour(mode == DrawMode::Debug ? colours::black : colours::white));
        // One point on each outline: the circle's right edge at 100 + 60 and the box's lower edge
        // at 100 + 20.
        for (const Point edge : {Point{160, 100}, Point{300, 120}})
            EXPECT_EQ(pixelAt(edge).green > 0.5, mode != DrawMode::Normal);
    }
}

} // namespace
} // namespace platform::test
