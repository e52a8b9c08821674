/*
 * Checks how the content area is derived from the display and which objects hear of taps, drags
 * and keys. The fixture's squares all sit at one spot, and each adds its letter to a shared string
 * when a touch begins on it, so the string shows the order of delivery. Tapping through the
 * fixture returns that string and empties it for the next tap. The objects made first lie at the
 * bottom.
 */
#include "platform/display/stage.hpp"
#include "platform/input/input.hpp"
#include "support/platform_test.hpp"

namespace platform::test {
namespace {

using ::testing::ElementsAre;

// Has bounds but draws nothing: 40 by 40 around its own origin.
class Square : public DisplayObject {
public:
    Bounds localBounds() const override { return Bounds::around({}, {40, 40}); }
};

class Input : public PlatformTest {
protected:
    /// A square at the spot that notes its letter when a touch begins on it.
    Visual square(const GroupHandle& parent, char letter, bool takes = false) {
        Visual object = parent->add<Square>();
        object->setPosition(spot);
        note(object, letter, takes);
        return object;
    }

    void note(const Visual& object, char letter, bool takes = false) {
        // The answer decides whether the touch goes on: true takes it, false passes it to what
        // lies beneath. It is given for every phase, though only the beginning is noted.
        object->onTouch.add([=, this](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::Began)
                touched += letter;
            return takes;
        });
    }

    std::string tapAt(Point at) {
        pilot->tap(at);
        return std::exchange(touched, {});
    }

    const Point spot{100, 100};
    std::string touched;
};

TEST_F(Input, TheContentAreaFollowsTheDisplay) {
    // The content is at least 480 by 320, and the longer side is rounded up. 1080 / 320 is 3.375
    // pixels to a unit, so 1920 becomes 569. 1024 by 768 is too narrow for a height of 320, so its
    // width is set to 480 and its height becomes 360. The suffix follows the same scale.
    const std::tuple<int, int, Size, std::string> displays[] = {{1920, 1080, {569, 320}, "@4x"},
                                                                {1024, 768, {480, 360}, "@2x"},
                                                                {2340, 1080, {694, 320}, "@4x"},
                                                                {480, 320, {480, 320}, ""}};
    for (const auto& [width, height, content, suffix] : displays) {
        boot({.width = width, .height = height});
        EXPECT_EQ(display::contentSize(), content) << width;
        EXPECT_EQ(display::imageSuffix(), suffix) << width;
    }
}

TEST_F(Input, ATouchGoesDownThroughObjectsAndTheirParentsUntilOneTakesIt) {
    square(display::stage(), 'z');
    square(display::stage(), 'c', true);
    const GroupHandle group = display::newGroup();
    note(group, 'G');
    square(group, 'b')->alpha = 0.01;
    square(group, 'h')->isVisible = false;
    square(group, 't')->alpha = 0;
    square(group, 'a');
    // The group hears of the touch once, right after its topmost square. An alpha of 0.01 can
    // still be hit, but 0 and invisible cannot, and "c" takes the touch before "z" hears of it.
    EXPECT_EQ(tapAt(spot), "aGbc");
    group->isVisible = false;
    EXPECT_EQ(tapAt(spot), "c");
}

TEST_F(Input, HitsFollowTransformsAndClipping) {
    const auto container = display::newContainer({300, 200});
    container->x = 100;
    // The square's centre lies at 200, 100 on the stage, and the container ends at y 100. Turned
    // by 45 degrees, its corner reaches about 28 units to the right instead of 20.
    const Visual turned = square(container, 'a');
    turned->rotation = 45;
    EXPECT_EQ(tapAt({225, 99}), "a") << "the turned square's corner";
    EXPECT_EQ(tapAt({218, 82}), "") << "where its corner was";
    EXPECT_EQ(tapAt({200, 105}), "") << "clipped away";
}

TEST_F(Input, AFocusedObjectKeepsTheTouchAndADragIsNoTap) {
    const Visual dragged = square(display::stage(), 'a');
    dragged->onTouch.add([&](const TouchEvent& touch) { input::drag(dragged, touch); });
    std::vector<int> taps;
    dragged->onTap.add([&](const TapEvent& tap) { taps.push_back(tap.numTaps); });

    // The square is gripped 5 units off its centre and keeps that offset, so it ends at 400, 200.
    pilot->drag(spot + Point{5, 5}, {405, 205}, 2);
    EXPECT_EQ(dragged->position(), (Point{400, 200}));
    pilot->tap({400, 200});
    pilot->tap({401, 200});
    // A pause this long starts the count of taps anew.
    pilot->wait(600);
    pilot->tap({400, 200});
    EXPECT_THAT(taps, ElementsAre(1, 2, 1));
}

TEST_F(Input, AnObjectThatRemovesItselfStaysSafeAndShieldsWhatLiesBeneath) {
    int tapsBeneath = 0;
    square(display::stage(), 'b')->onTap.add([&](const TapEvent&) { ++tapsBeneath; });
    const GroupHandle group = display::newGroup();
    const Visual top = square(group, 'a', true);
    // The group goes away while the release is still being delivered, and the square beneath must
    // not get the tap instead.
    top->onTouch.add([&](const TouchEvent& touch) {
        if (touch.isOver())
            group->removeSelf();
    });
    EXPECT_EQ(tapAt(spot), "a");
    EXPECT_EQ(tapsBeneath, 0);

    EXPECT_FALSE(top);
    // The handle is empty now, and calls with or through an empty handle leave the stage as it
    // was.
    display::stage()->insert(top);
    Visual()->toFront();
    EXPECT_EQ(tapAt(spot), "b");
}

TEST_F(Input, TheReleaseOfAnInterceptedKeyNeverArrives) {
    std::vector<std::string> keys;
    scope.listen<KeyEvent>([&](const KeyEvent& key) { keys.push_back(key.keyName); });
    Task dialog;
    dialog = scope.listen<KeyInterceptEvent>([&](const KeyInterceptEvent&) {
        // The listener ends itself on the press of "escape", so the release is held back although
        // nobody intercepts any more. "left" then arrives twice, as press and release.
        dialog.cancel();
        return true;
    });
    pilot->key("escape");
    pilot->key("left");
    EXPECT_THAT(keys, ElementsAre("left", "left"));
}

} // namespace
} // namespace platform::test
