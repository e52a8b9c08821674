/*
 * Plays the first corridor with its lock, safe and bookcase by touch, and compares what is shown,
 * the scene's name and the flags. A test starts in a scene with chosen flags and items, acts
 * through taps or the puzzle helpers, and waits where an animation or a sound has to run. Right
 * answers are read from the data of the current scene, so a test has to be in the puzzle's scene
 * before it asks for them. Several tests leave and return, to show which state outlives a visit.
 */
#include "game/modules.hpp"
#include "game/prelude.hpp"
#include "game/solutions/corridor1.hpp"
#include "support/sound.hpp"

#include <gmock/gmock.h>

namespace game::test {
namespace {

using platform::test::playingSounds;
using ::testing::Contains;
using ::testing::Not;

class Corridor1Test : public adventure::test::GameTest {
protected:
    Corridor1Test() { launch(modules()); }

    // Settles after the tap, because the callers go on to read the scene that it leads to.
    void enter(const std::string& name) {
        tap(name);
        settle();
    }

    /// "#" for each of the first `count` elements of the name that is shown.
    std::string pattern(const std::string& name, int count) const {
        // Goes by the elements' numbers, not by their places on the screen; `rowOnScreen` is for
        // the places.
        std::string shown;
        for (int n = 1; n <= count; ++n)
            shown += isShown(name, n) ? '#' : '.';
        return shown;
    }

    /// The row's squares as the player sees them, from left to right.
    std::string rowOnScreen(int row) const {
        std::vector<const Element*> squares;
        for (int n = 1; n <= 50; ++n) {
            if (element("square", n).field("row") == row)
                squares.push_back(&element("square", n));
        }
        // The numbers do not follow the places: at value 2 the first row reads "##.....###" by
        // number but "###.....##" from left to right.
        std::ranges::sort(squares, {}, [](const Element* square) { return square->getPosition().x; });
        std::string shown;
        for (const Element* square : squares)
            shown += square->getVisual()->isShown() ? '#' : '.';
        return shown;
    }

    // Names the scene of the flag, so the answer does not depend on the scene the player is in.
    static bool isBookcaseOpen() { return bool(Scene_GetFlag("bookcaseUnlocked", "corridor1Bookcase")); }
};

TEST_F(Corridor1Test, ThePaintingFallsOnceAndUncoversTheSafe) {
    play("corridor1");
    tap("frame", 2);
    pilot->wait(600);
    EXPECT_EQ(message(), Language_GetString("Description_Corridor_PaintingFall"));
    enter("safe");
    EXPECT_EQ(sceneName(), "corridor1Safe");
    goTo("corridor1");
    // After coming back neither frame is shown, so the fall is not repeated.
    EXPECT_EQ(pattern("frame", 2), "..");
}

TEST_F(Corridor1Test, BabysittingIsAllowedOnlyBetweenTheBroadcastAndTheStory) {
    // Allowed means that the broadcast has been heard and the story has not. Each case starts
    // afresh in the corridor, as the flag is read right after entering.
    for (const auto& [broadcast, story, allowed] :
         {std::tuple{false, false, false}, {true, true, false}, {true, false, true}}) {
        play("corridor1", {{"mainRoom-broadcastHeard", broadcast}, {"mainRoom-babysittingStoryHeard", story}});
        EXPECT_EQ(bool(Scene_GetFlag("canPlayBabysitterChat", "mainRoom")), allowed);
    }
}

TEST_F(Corridor1Test, ARowShiftsRoundItsEndsAndStopsAtItsLimits) {
    // A stored value far out of range has to be brought back to between 1 and 10 on entering.
    play("corridor1BedroomLock", {{"corridor1BedroomLock-row1Value", 99}});
    EXPECT_THAT(Scene_GetFlag("row1Value").valueOr(0), ::testing::AllOf(::testing::Ge(1), ::testing::Le(10)));
    // Aims of -1 and 12 lie one step beyond the ends, where the row stays at 0 and 11. Values 0
    // and 6 light the same squares, as do 5 and 11, so the flag is compared as well as the
    // pattern.
    const std::tuple<int, int, const char*> cases[] = {
        {-1, 0, ".....#####"}, {2, 2, "##.....###"},   {5, 5, "#####....."},
        {6, 6, ".....#####"},  {10, 10, "####.....#"}, {12, 11, "#####....."},
    };
    for (const auto& [aim, value, lit] : cases) {
        setLockRow(*this, 1, aim);
        EXPECT_EQ(Scene_GetFlag("row1Value"), value);
        EXPECT_EQ(pattern("square", 10), lit);
    }
}

TEST_F(Corridor1Test, EachButtonMovesItsRowTowardsItself) {
    play("corridor1BedroomLock", {{"corridor1BedroomLock-row1Value", 2}});
    // Makes sure that the first button is the left one, on which the expected directions below
    // rest.
    ASSERT_LT(element("button", 1).getPosition().x, element("button", 2).getPosition().x);
    EXPECT_EQ(rowOnScreen(1), "###.....##");
    tap("button", 1);
    EXPECT_EQ(rowOnScreen(1), "##.....###");
    tap("button", 2);
    tap("button", 2);
    // The single tap moved the lights one place left; two taps on the right button undo that and
    // go one further.
    EXPECT_EQ(rowOnScreen(1), "####.....#");
}

TEST_F(Corridor1Test, TheBedroomDoorOpensWhenEveryRowIsRight) {
    play("corridor1");
    enter("left");
    const Value pairs = Scene_GetData("requiredSequence");
    // Puts the first row one off, while the others get right values. The index `row % 2` takes the
    // first of the pair for rows 2 and 4 and the second for rows 3 and 5, so both halves of the
    // pairs are tried.
    setLockRow(*this, 1, pairs[0][0].valueOr(0) + 1);
    for (int row = 2; row <= 5; ++row)
        setLockRow(*this, row, pairs[row - 1][row % 2].valueOr(0));
    pilot->wait(1500);
    ASSERT_EQ(sceneName(), "corridor1BedroomLock");

    solveRowLock(*this);
    EXPECT_TRUE(isShown("doorOpen"));
    // The tap that led to the lock before now leads through the door.
    enter("left");
    EXPECT_EQ(sceneName(), "bedroom");
}

TEST_F(Corridor1Test, TheSafeDialStopsAtTheHourNearestByPlainDifference) {
    // Hour h stands at 30 * h degrees and differences do not wrap round. Bearing 0 is 30 from one
    // o'clock but 360 from twelve, so it gives 1; 44 is 14 from one and 16 from two; 340 is 10
    // from eleven and 20 from twelve.
    play("corridor1SafeDial");
    // Twelve stands at 360 degrees, so straight up and a little right of it are nearest to one o'clock.
    for (const auto& [bearing, hour] : {std::pair{100, 3}, {5, 1}, {20, 1}, {0, 1}, {44, 1}, {340, 11}, {350, 12}}) {
        stopSafeDialAt(*this, bearing);
        EXPECT_EQ(pattern("light", 12), std::string(12, '.').replace(hour - 1, 1, "#")) << bearing;
        EXPECT_EQ(element("top").getVisual()->rotation, hour * 30);
    }
    pilot->wait(300);
    // Both rings are joined into 24 places, all of which have to be dark again.
    EXPECT_EQ(pattern("light", 12) + pattern("redLight", 12), std::string(24, '.'));
}

TEST_F(Corridor1Test, TheSafeOpensOnTheWholeSequenceWithinOneVisit) {
    play("corridor1Safe");
    enter("safe");
    const auto hours = Scene_GetData("requiredSequence").list<int>();
    // Enters the first hour, leaves, and gives the rest on a second visit. If progress outlived
    // the visit, the safe would open here.
    stopSafeDialAt(*this, hours[0] * 30);
    goTo("corridor1Safe");
    enter("safe");
    for (const int hour : hours | std::views::drop(1))
        stopSafeDialAt(*this, hour * 30);
    ASSERT_FALSE(Scene_GetFlag("safeUnlocked", "corridor1Safe"));

    solveSafe(*this);
    EXPECT_THAT(playingSounds(), Contains("safeOpen"));
    tap("glassPlate");
    EXPECT_TRUE(Inventory_HasItem("glassPlate"));
    enter("note");
    EXPECT_EQ(sceneName(), "corridor1SafeNote");
    // Lets the opening sound run out, so that hearing it after the return would mean that it had
    // been started again.
    pilot->wait(4000);
    goTo("corridor1SafeOpen");
    EXPECT_THAT(playingSounds(), Not(Contains("safeOpen")));

    goTo("corridor1");
    EXPECT_TRUE(isShown("safeOpen")) << "the corridor shows the safe as it was left";
    goTo("corridor1Safe");
    EXPECT_TRUE(isShown("open"));
    enter("safe");
    EXPECT_EQ(sceneName(), "corridor1SafeOpen");
}

TEST_F(Corridor1Test, TheBookcaseNeedsItsMissingBookAndTheRightOrder) {
    play("corridor1Bookcase", {}, {"fakeBook"});
    // Holds the finger down, because the gap shows only while the book is being pulled.
    pilot->down(pointOn(element("book", 3)));
    EXPECT_TRUE(isShown("missingBook-3"));
    pilot->up(pointOn(element("book", 3)));
    EXPECT_FALSE(isShown("missingBook-3")) << "a book goes back as the finger lets go";
    EXPECT_TRUE(isShown("missingBook"));
    pilot->down(pointOn(element("book", 5)));
    EXPECT_TRUE(isShown("missingBook-5"));
    pilot->up(pointOn(element("book", 5)));
    EXPECT_FALSE(isShown("missingBook-3") || isShown("missingBook-5"));
    // The order is right but one book is still missing, so the bookcase has to stay shut.
    pullBooks(*this, Scene_GetData("requiredSequence").list<int>());
    EXPECT_FALSE(isBookcaseOpen());

    useItem("fakeBook", "book");
    EXPECT_FALSE(isShown("missingBook") || Inventory_HasItem("fakeBook"));
    // With all books in place the German order must still fail, as the language has not been
    // switched.
    pullBooks(*this, Scene_GetData("requiredSequenceDE").list<int>());
    EXPECT_FALSE(isBookcaseOpen());

    solveBookcase(*this);
    EXPECT_FALSE(isShown("openDoorLeverDown"));
    enter("openDoor");
    EXPECT_EQ(sceneName(), "corridor1BookcaseOpen");
    tap("lever");
    settle();
    goTo("corridor1Bookcase");
    EXPECT_TRUE(isShown("openDoorLeverDown")) << "the doorway shows the lever as it was left";
}

TEST_F(Corridor1Test, TheGermanOrderCountsInGermanAndLeavingDuringTheSwingLosesNothing) {
    // The flag puts the missing book in its place from the start, so no item is needed.
    play("corridor1", {{"corridor1Bookcase-bookReplaced", true}});
    Language_SetCurrent("de");
    EXPECT_TRUE(isShown("book"));
    enter("bookcase");
    pullBooks(*this, Scene_GetData("requiredSequenceDE").list<int>());
    pilot->wait(1700);
    // Proves that the swing is still under way when the player goes back, or the rest would test
    // an ordinary return.
    EXPECT_FALSE(isShown("openDoor"));

    pressHudButton("back");
    settle();
    EXPECT_TRUE(isShown("door"));
    EXPECT_FALSE(isShown("book"));
    enter("bookcase");
    // The door is open at once on coming back, so the solution must not depend on the animation
    // reaching its end.
    EXPECT_TRUE(isShown("openDoor"));
}

} // namespace
} // namespace game::test
