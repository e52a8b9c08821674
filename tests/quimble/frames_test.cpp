/*
 * Runs the framework's frame loop and checks what happens on which frame: button states, game
 * object updates, timers, pausing, ray scans and the stage shake. Raw keys, touches and axis
 * events go in between frames, and the pilot then advances the loop that turns them into states
 * and updates. Time steps are counted in sixtieths of a second, so a normal frame adds about 1 to
 * an object's age.
 */
#include "framework_test.hpp"
#include "platform/display/shape.hpp"
#include "platform/files/files.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics.hpp"
#include "quimble/shaker.hpp"

namespace quimble::test {
namespace {

using namespace platform;
using enum ButtonState;

struct Thing : GameObject {
    void update(double dt) override { age += dt; }

    double age = 0;
};

class Frames : public FrameworkTest {
protected:
    // Hands a raw key straight to the router; its effect on a button shows only once a frame runs.
    static void key(const std::string& name, KeyPhase phase, const std::string& device = {}) {
        InputRouter::get().key({name, phase, device});
    }

    static std::shared_ptr<Thing> thing(const Visual& visual = {}) {
        auto made = std::make_shared<Thing>();
        made->init({.visual = visual});
        return made;
    }
};

TEST_F(Frames, ABoundKeyWalksItsButtonThroughTheStatesOnItsOwnController) {
    std::vector<ButtonState> states;
    scope.listen<InputEvent>([&](const InputEvent& event) {
        EXPECT_EQ(event.button, "jump");
        EXPECT_EQ(event.index, 2);
        states.push_back(event.phase);
    });
    core().input.registerButton("jump", {"space", "buttonA"});
    key("buttonA", KeyPhase::Down, "Joystick 2");
    pilot->frames(3);
    EXPECT_TRUE(core().input.isButtonPressed("jump", 2));
    // Without an index the state asked for is not that of controller 2, so there is none. The
    // index 2 comes from the device name.
    EXPECT_FALSE(core().input.getButtonState("jump"));
    key("buttonA", KeyPhase::Up, "Joystick 2");
    pilot->frames(3);
    // A state is reported when it is entered, so three frames of holding give one JustPressed and
    // one Pressed.
    EXPECT_THAT(states, ElementsAre(JustPressed, Pressed, JustReleased, Released));
}

// A Just state lasts one frame and then settles, whatever the key does meanwhile. In "d.u.d." the
// second frame gives Pressed although the key is up, and by the third it is down again, so no
// release is seen. In the first case "du" falls between two frames and leaves no trace.
TEST_F(Frames, AKeyChangesStateOnlyAtAFrame) {
    // "d" and "u" are a key going down and up, "." is a frame.
    const std::pair<std::string, std::vector<ButtonState>> cases[] = {
        {"u..du.", {JustReleased, Released}},
        {"d.u.d.", {JustPressed, Pressed}},
        {"d..u.d.u.", {JustPressed, Pressed, JustReleased, Released}},
    };
    for (const auto& [steps, expected] : cases) {
        std::vector<ButtonState> states;
        // The string of steps doubles as the key's name, and an unbound key acts as a button of
        // that name. Filtering by it keeps the keys of earlier cases out.
        scope.listen<InputEvent>([&, name = steps](const InputEvent& event) {
            if (event.button == name)
                states.push_back(event.phase);
        });
        for (const char step : steps) {
            if (step == '.')
                pilot->frames(1);
            else
                key(steps, step == 'd' ? KeyPhase::Down : KeyPhase::Up);
        }
        EXPECT_EQ(states, expected) << steps;
        // The listener refers to the states of this round, so it has to go before they do.
        scope.clear();
    }
}

TEST_F(Frames, TheStickHasABearingOnlyOffItsAxes) {
    // Bearings run clockwise from up, with y pointing down: (1, 1) is right and down, 90 + 45 =
    // 135. A stick lying exactly on an axis gives no bearing.
    const std::tuple<double, double, std::optional<double>> sticks[] = {
        {0.5, -0.5, 45}, {1, 1, 135}, {-1, 1, 225}, {-1, -1, 315}, {1, 0, std::nullopt}};
    for (const auto& [x, y, bearing] : sticks) {
        runtime::dispatch(AxisEvent{1, x});
        runtime::dispatch(AxisEvent{2, y});
        EXPECT_EQ(core().input.getAxisAngle(1, 2), bearing) << x << ", " << y;
    }
}

TEST_F(Frames, APauseFreezesEverythingButTheKeys) {
    const auto object = thing();
    const GroupHandle moving = display::newGroup();
    int fired = 0;
    core().timer.performWithDelay(100, [&] { ++fired; });
    core().timer.performWithDelay(
        100, [&] { fired += 10; }, 1, "cancelled");
    core().transition.to(moving, {.time = 100, .x = 50});
    physics::start();

    core().togglePause();
    // Cancelling during the pause must last: if resuming brought this timer back, the count below
    // would be 11 and not 1.
    core().timer.cancel("cancelled");
    key("a", KeyPhase::Down);
    pilot->down({30, 40});
    pilot->wait(500);
    EXPECT_TRUE(core().input.isButtonPressed("a"));
    // The pointer's position follows during the pause, but its press is held back. The touch is
    // still down after resuming, so it counts then.
    EXPECT_TRUE(core().mouse.isButtonReleased(MouseButton::Primary));
    EXPECT_EQ(core().mouse.getPosition(), (Point{30, 40}));
    EXPECT_EQ(object->age + moving->x + fired, 0);
    EXPECT_FALSE(physics::isRunning());

    core().togglePause();
    // Six frames are 100 ms, just enough for the timer and the transition to finish, since the 500
    // ms of pause do not count.
    pilot->frames(6);
    EXPECT_TRUE(core().mouse.isButtonPressed(MouseButton::Primary));
    EXPECT_NEAR(object->age, 6, 1e-6);
    EXPECT_EQ(moving->x, 50);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(physics::isRunning());
}

TEST_F(Frames, TheFirstFrameCountsFromTheStart) {
    pilot->wait(2000);
    // Although it is made only now, its first step covers the run so far: 2 s * 60 = 120. The
    // tolerance leaves room for a frame more. There is no rate yet on that first frame.
    Time time;
    time.enterFrame();
    EXPECT_NEAR(time.delta(), 120, 1.5);
    EXPECT_EQ(time.fps(), 0);
    pilot->frames(1);
    time.enterFrame();
    EXPECT_NEAR(time.delta(), 1, 1e-9);
}

TEST_F(Frames, TimersStayFiledUntilTheyAreCancelled) {
    Timer& timers = core().timer;
    int fired = 0;
    const auto first = timers.performWithDelay(10, [&] { ++fired; });
    const auto second = timers.performWithDelay(10, [&] { ++fired; });
    EXPECT_NE(first.name, second.name);
    timers.pause(first.name);
    // Resuming the core also resumes the timer that was paused by name, so both fire.
    core().pause();
    core().resume();
    pilot->wait(100);
    EXPECT_EQ(fired, 2);
    // A timer that has fired keeps its entry until it is cancelled by name.
    EXPECT_TRUE(timers.get(first.name));

    timers.cancel("never filed");
    timers.cancel(first.name);
    EXPECT_FALSE(timers.get(first.name));
    EXPECT_TRUE(timers.get(second.name));
}

TEST_F(Frames, AnObjectAddedDuringTheUpdatesWaitsForTheNextFrame) {
    struct Parent : Thing {
        void update(double dt) override {
            Thing::update(dt);
            // Runs in the middle of the updates on the first frame, and once only, as the child is
            // kept.
            if (!child)
                (child = std::make_shared<Thing>())->init({});
        }
        std::shared_ptr<Thing> child;
    };
    const auto parent = std::make_shared<Parent>();
    parent->init({});
    pilot->frames(1);
    EXPECT_EQ(parent->child->age, 0);
    pilot->frames(1);
    EXPECT_GT(parent->child->age, 0);
    core().destroyAllGameObjects();
    core().destroyAllGameObjects();
    // Destroyed objects have an empty ID, so the joined text is empty only if both are gone. The
    // pointers held here keep the objects themselves readable.
    EXPECT_EQ(parent->getID() + parent->child->getID(), "");
}

TEST_F(Frames, OnlyAnObjectWithAVisualCanBeRemoved) {
    const auto bare = thing();
    const auto shown = thing(display::newGroup());
    bare->markForRemoval();
    shown->markForRemoval();
    // The mark has no effect on the bare object, which goes on being updated, while the shown one
    // is removed before its first update.
    pilot->frames(2);
    EXPECT_GT(bare->age, 0);
    EXPECT_EQ(shown->age, 0);
    EXPECT_EQ(shown->getID(), "");
}

TEST_F(Frames, TheSimulatorTakesAScreenshotEverySecondFrameOfAHeldButton) {
    for (const auto& [device, shots] : {std::pair{"macos", 0}, {"simulator", 2}}) {
        restart(device);
        core().input.registerButton("screenshot", {"f12"});
        key("f12", KeyPhase::Down);
        pilot->frames(6);
        // Six frames with the button held give two pictures on the simulator and none elsewhere.
        EXPECT_EQ(std::ssize(files::list({"", BaseDir::PhotoLibrary})), shots) << device;
    }
}

TEST_F(Frames, TheRayFanFindsOtherBodiesBehindItsBearings) {
    const Visual own = display::newCircle({200, 100}, 10);
    const Visual below = display::newRect({200, 160}, {30, 10});
    const Visual right = display::newRect({260, 100}, {10, 30});
    const Visual behind = display::newRect({140, 100}, {10, 30});
    const auto scanner = thing(own);
    EXPECT_EQ(own->owner, scanner.get());
    // Before physics is started a scan finds nothing.
    EXPECT_THAT(scanner->scanForObjects({}), IsEmpty());

    physics::start();
    for (const Visual& body : {own, below, right, behind})
        physics::addBody(body, physics::BodyType::Static);
    // A body that it owns is passed over, though it is not its display object.
    behind->owner = scanner.get();
    // The first ray points down and the next is 90 degrees on, so a sweep of -91 takes in down and
    // right. The positive sweep turns to the left, where the only body belongs to the scanner. The
    // results come in the order of the rays.
    EXPECT_EQ(scanner->scanForObjects({.sweep = -91, .step = 90, .showLines = true}), (std::vector{below, right}));
    EXPECT_EQ(scanner->scanForObjects({.sweep = 91, .step = 90}), std::vector{below});
    // The nearest edges are 55 away, at y 155 and x 255, so a reach of 40 falls short.
    EXPECT_THAT(scanner->scanForObjects({.distance = 40}), IsEmpty());
    // A step of 0 would never get through the sweep, so it has to give an empty result.
    EXPECT_THAT(scanner->scanForObjects({.step = 0}), IsEmpty());
}

TEST_F(Frames, AShakeEndsByItselfAndLeavesTheStageAtRest) {
    Shaker shaker;
    shaker.setPower(5, 0);
    int completions = 0;
    shaker.start(500, [&] { ++completions; });
    double widest = 0;
    // Thirty frames are exactly the 500 ms of the shake. With no vertical power y must stay at 0
    // throughout, while x moves by at most 5.
    for (int frame = 0; frame < 30; ++frame) {
        pilot->frames(1);
        widest = std::max(widest, std::abs(display::stage()->x));
        EXPECT_EQ(display::stage()->y, 0);
    }
    EXPECT_THAT(widest, ::testing::AllOf(::testing::Gt(0), ::testing::Le(5)));
    EXPECT_EQ(completions, 1);
    pilot->wait(50);
    EXPECT_EQ(display::stage()->position(), Point{});
}

} // namespace
} // namespace quimble::test
