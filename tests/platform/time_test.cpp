/*
 * Drives timers, frame listeners, transitions and easings and checks on which frame their effects
 * appear. The pilot moves the clock forward by frames or by milliseconds, so each expectation
 * holds for the exact time reached by the calls above it. Sixty frames make a second, and the
 * frame counts in the tests follow from that.
 */
#include "platform/display/stage.hpp"
#include "platform/time/transition.hpp"
#include "support/platform_test.hpp"

namespace platform::test {
namespace {

using Time = PlatformTest;

TEST_F(Time, TimersFireOnTheirFrameAndNotWhilePaused) {
    int next = 0;
    int repeats = 0;
    int paused = 0;
    timer::performWithDelay(0, [&] { timer::performWithDelay(1, [&] { ++next; }); });
    const Timer repeating = timer::performWithDelay(
        100, [&] { ++repeats; }, 3);
    const Timer held = timer::performWithDelay(1000, [&] { ++paused; });

    // The 100 ms timer is due on frame 6, so it must still be silent after 1 + 4 frames.
    pilot->frames(1);
    EXPECT_EQ(next, 0) << "a timer started by a timer waits for the next frame";
    pilot->frames(4);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(repeats, 0);
    pilot->frames(1);
    EXPECT_EQ(repeats, 1);

    held.pause();
    pilot->wait(5000);
    EXPECT_EQ(repeats, 3);
    EXPECT_FALSE(repeating.isActive());
    held.resume();
    // Six frames ran before the pause, so 54 of the timer's 60 are left: nothing after 53, the
    // callback on the next.
    pilot->frames(53);
    EXPECT_EQ(paused, 0);
    pilot->frames(1);
    EXPECT_EQ(paused, 1);
}

TEST_F(Time, ListenersMayEndThemselvesAndOthersDuringADispatch) {
    std::string calls;
    auto owner = std::make_unique<Scope>();
    owner->listen<FrameEvent>([&](const FrameEvent&) {
        // Ends the running listener itself, the 'b' listener and the timer, yet the rest of this
        // callback must still run with its captures intact. The 'c' listener joins in mid-dispatch
        // and is first called on frame 2, which gives one a and two c's.
        owner.reset();
        scope.listen<FrameEvent>([&](const FrameEvent&) { calls += 'c'; });
        calls += 'a';
    });
    owner->listen<FrameEvent>([&](const FrameEvent&) { calls += 'b'; });
    owner->keep(timer::performWithDelay(30, [&] { calls += 't'; }));
    pilot->frames(3);
    EXPECT_EQ(calls, "acc");
}

TEST_F(Time, ATransitionStartsFromWhereItsDelayLeavesTheObject) {
    const GroupHandle object = display::newGroup();
    int completions = 0;
    transition::to(
        object, {.time = 1000, .delay = 500, .x = 200, .easing = easing::inQuad, .onComplete = [&] { ++completions; }});
    pilot->wait(400);
    object->x = 100;
    // At 1000 ms the transition is 500 ms past its delay, half way. It starts from the 100 set
    // during the delay, so x is 100 + 0.5 * 0.5 * 100 = 125.
    pilot->wait(600);
    EXPECT_NEAR(object->x, 125, 0.01);
    pilot->wait(500);
    EXPECT_EQ(object->x, 200);
    EXPECT_EQ(completions, 1);

    // The given alpha applies at once, and the value the object had before, 1, becomes the target.
    transition::from(object, {.time = 100, .alpha = 0});
    EXPECT_EQ(object->alpha, 0);
    pilot->wait(100);
    EXPECT_EQ(object->alpha, 1);
}

TEST_F(Time, RemovingAnObjectEndsItsTransitionButAMissingObjectCompletes) {
    const GroupHandle parent = display::newGroup();
    std::string completed;
    transition::to(parent->add<GroupObject>(), {.x = 1, .onComplete = [&] { completed += "removed"; }});
    transition::to(nullptr, {.x = 1, .onComplete = [&] { completed += "missing"; }});
    // Removing the parent takes the child with it, and the child's transition ends without calling
    // onComplete.
    parent->removeSelf();
    pilot->wait(1000);
    EXPECT_EQ(completed, "missing");
}

TEST(Easings, AreFoundByNameAndRunFromNothingToAll) {
    const std::pair<const char*, double> atOneQuarter[] = {
        {"linear", 0.25},       {"inCubic", 0.015625}, {"outQuad", 0.4375},    {"inOutQuad", 0.125},
        {"outInQuad", 0.375},   {"outExpo", 0.8232},   {"outBounce", 0.4727},  {"inBack", -0.0641},
        {"outElastic", 0.9116}, {"inSine", 0.0761},    {"inOutCirc", 0.06699},
    };
    for (const auto& [name, expected] : atOneQuarter) {
        const Easing ease = Easing::named(name).value();
        EXPECT_NEAR(ease(0.25), expected, 1e-3) << name;
        EXPECT_EQ(ease(0), 0) << name;
        EXPECT_EQ(ease(1), 1) << name;
    }
    EXPECT_FALSE(Easing::named("sideways"));
}

} // namespace
} // namespace platform::test
