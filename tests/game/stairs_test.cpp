/*
 * Plays the stairs from several starting points and checks how locks open, how the door shows them
 * and when the ending begins. Locks are saved as flags of the stairsDoor scene, so a test can
 * start with some already open. The fixture launches the real game modules, and the tests drive it
 * through taps, drags and keys with the shared solutions. Many checks depend on the time that has
 * passed, so the waits before them belong to what is tested.
 */
#include "game/modules.hpp"
#include "game/patterns/locks.hpp"
#include "game/prelude.hpp"
#include "game/solutions/stairs.hpp"
#include "game/solutions/turning.hpp"
#include "support/sound.hpp"

#include <gmock/gmock.h>

namespace game::test {
namespace {

using platform::test::playingSounds;
using ::testing::Contains;
using ::testing::ElementsAre;

class StairsTest : public adventure::test::GameTest {
protected:
    StairsTest() { launch(modules()); }

    // Flags for play(): a count of 3 opens locks 1 to 3, and 0 gives an empty object.
    static Json withOpenLocks(int count) {
        Json flags = Json::object();
        for (int lock = 1; lock <= count; ++lock)
            flags[fmt::format("stairsDoor-lock{}Unlocked", lock)] = true;
        return flags;
    }

    // Lists the lock pictures now visible in ascending order, which lets the tests compare with
    // ElementsAre. This is what the door shows, which can lag behind countOpenLocks().
    std::vector<int> shownLocks() const {
        std::vector<int> locks;
        for (int lock = 1; lock <= lockCount; ++lock) {
            if (isShown(fmt::format("lock{}", lock)))
                locks.push_back(lock);
        }
        return locks;
    }

    void arriveAt(const std::string& scene, double limit) {
        waitUntil([&] { return sceneName() == scene; }, limit);
    }

    // The cutscene scene can play more than one sequence, so its flag is checked as well as its
    // name.
    void expectEndingWithin(double limit) {
        arriveAt("cutscene", limit);
        EXPECT_EQ(Scene_GetFlag("cutsceneToPlay", "cutscene"), "end");
    }

    void pressBackKey() {
        pilot->key("back");
        settle();
    }

    double rotation(const std::string& name) const { return element(name).getVisual()->rotation; }
};

TEST_F(StairsTest, TheDoorShowsALockOpeningAndSendsThePlayerBackToHearOfIt) {
    play("corridor1BookcaseOpen", withOpenLocks(1));
    tap("lever");
    arriveAt("stairsDoor", 1100);
    // The two waits bracket the moment when the second lock appears: not yet after 1350 ms, but
    // visible at 1650. The scene then holds until 3900 ms and has to leave by 4200.
    pilot->wait(1350);
    EXPECT_THAT(shownLocks(), ElementsAre(1));
    pilot->wait(300);
    EXPECT_THAT(shownLocks(), ElementsAre(1, 2));
    pilot->wait(2250);
    ASSERT_EQ(sceneName(), "stairsDoor");

    arriveAt("corridor1BookcaseOpen", 300);
    EXPECT_TRUE(Scene_GetFlag("lock2MessageSeen", "stairsDoor"));
    waitUntil([&] { return !message().empty(); }, 5000);
    EXPECT_TRUE(isShown("hud/blackBar"));
    // The bar stays for the whole conversation, hence the generous limit of two minutes.
    waitUntil([&] { return !isShown("hud/blackBar"); }, 120'000);

    // With the message already seen, a second visit must not send the player back, even after five
    // seconds.
    goTo("stairsDoor");
    pilot->wait(5000);
    EXPECT_EQ(sceneName(), "stairsDoor");
    EXPECT_THAT(shownLocks(), ElementsAre(1, 2));
}

TEST_F(StairsTest, ALockThatWasOpenedButNotShownIsNotOpenedASecondTime) {
    play("corridor1BookcaseOpen");
    tap("lever");
    // Leaving at once keeps the count at 0 although the lever has been pulled. The lever's lock is
    // then still due when the radiation box adds its own, and the door has to end at two locks,
    // not three.
    pressBackKey();
    EXPECT_FALSE(isShown("hud/blackBar"));
    ASSERT_EQ(countOpenLocks(), 0);

    goTo("stairsRadBox");
    solveRadBox(*this);
    arriveAt("stairsBottom", 6000);
    pressBackKey();
    goTo("stairsDoor");
    pilot->wait(1600);
    EXPECT_THAT(shownLocks(), ElementsAre(1, 2));
}

TEST_F(StairsTest, TheFourthLockGoesStraightToTheEnding) {
    play("corridor1BookcaseOpen", withOpenLocks(3));
    tap("lever");
    expectEndingWithin(1100);
}

TEST_F(StairsTest, LeavingAtTheFourthLockDoesNotLoseTheEnding) {
    play("corridor1BookcaseOpen", withOpenLocks(3));
    tap("lever");
    pressBackKey();
    goTo("stairsDoor");
    EXPECT_THAT(shownLocks(), ElementsAre(1, 2, 3));
    pressBackKey();
    // The door still showed three locks a moment ago, but the fourth is already counted. Tapping
    // the door again therefore has to lead to the ending.
    ASSERT_EQ(countOpenLocks(), 4);

    tap("stairsDoor");
    expectEndingWithin(2000);
}

TEST_F(StairsTest, OnlyTheWetSpongeCleansTheWindow) {
    play("stairsDoor", withOpenLocks(1), {"sponge", "wetSponge"});
    tap("window");
    EXPECT_EQ(message(), Language_GetString("Description_Stairs_Window_Dirty"));
    useItem("sponge", "window");
    EXPECT_EQ(message(), Language_GetString("Description_Stairs_Window_SpongeDry"));
    EXPECT_FALSE(isShown("windowClear"));

    useItem("wetSponge", "window");
    // The clear picture fades in, so its alpha is read after the fade and must have reached
    // exactly 1.
    pilot->wait(1600);
    EXPECT_EQ(element("windowClear").getVisual()->alpha, 1);
    EXPECT_TRUE(Inventory_HasItem("sponge"));
    EXPECT_FALSE(Inventory_HasItem("wetSponge"));
    tap("window");
    arriveAt("stairsDoorWindow", 500);

    settle();
    // The cleaned window and the open lock must also appear in the view from further down, which
    // is a scene of its own.
    goTo("stairsMid");
    EXPECT_TRUE(isShown("windowClean"));
    EXPECT_TRUE(isShown("lockOpen"));
}

TEST_F(StairsTest, TheViewUpTheStairsShowsEachOpenLockAsTheDoorDoes) {
    // Locks 2 and 4 leave gaps, so a view that went by the number of open locks would show the
    // wrong ones. The picture for lock 1 has no number in its name.
    play("stairsMid", {{"stairsDoor-lock2Unlocked", true}, {"stairsDoor-lock4Unlocked", true}});
    EXPECT_FALSE(isShown("lockOpen") || isShown("lockOpen-3"));
    EXPECT_TRUE(isShown("lockOpen-2") && isShown("lockOpen-4"));
}

TEST_F(StairsTest, TheCrowbarOpensTheBarrelAndTheJarTakesItsGlow) {
    play("stairsBottom", {{"stairsBottom-radBoxOpen", true}}, {"jar", "crowbar"});
    // With the lid still on, the jar does nothing: it stays in the inventory and no message
    // appears.
    useItem("jar", "barrel");
    EXPECT_TRUE(Inventory_HasItem("jar"));
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(isShown("doorOpenLidOff"));

    useItem("crowbar", "barrel");
    EXPECT_TRUE(isShown("lidOff"));
    EXPECT_TRUE(isShown("doorOpenLidOff"));
    EXPECT_FALSE(isShown("glowTaken"));
    useItem("jar", "barrel");
    EXPECT_EQ(message(), Language_GetString("Item_JarGlow_OnPickup"));
    EXPECT_TRUE(Inventory_HasItem("jarGlow"));
    EXPECT_FALSE(Inventory_HasItem("jar") || Inventory_HasItem("crowbar"));

    // After a restart the picture can only come from saved state, not from what the scene held in
    // memory.
    restart();
    play();
    EXPECT_TRUE(isShown("glowTaken"));
}

TEST_F(StairsTest, TheStarKeyAndThreeRightPanelsOpenALock) {
    play("stairsBottom", {}, {"starKey", "smallWeight", "pressureGauge"});
    tap("box");
    settle();
    tap("background");
    EXPECT_EQ(message(), Language_GetString("Description_Stairs_RadBox_Locked"));
    useItem("starKey", "background");
    arriveAt("stairsBottom", 1000);
    settle();
    EXPECT_TRUE(isShown("doorOpen"));
    tap("box");
    settle();

    solveRadBox(*this);
    // Solving the box uses up the key and both parts that were fitted.
    EXPECT_FALSE(Inventory_HasItem("starKey") || Inventory_HasItem("smallWeight") ||
                 Inventory_HasItem("pressureGauge"));
    arriveAt("stairsDoor", 1100);
    arriveAt("stairsBottom", 4200);
    pressBackKey();

    // Going back to a finished panel, moving a needle off and setting it right again must not
    // start the hand-over or open another lock.
    goTo("stairsRadBoxO2");
    stepNeedle(*this, 1, 1);
    solveO2Panel(*this);
    pilot->wait(1500);
    EXPECT_EQ(sceneName(), "stairsRadBoxO2");
    EXPECT_EQ(countOpenLocks(), 1);
}

TEST_F(StairsTest, APanelThatIsDisturbedNoLongerCounts) {
    // The CO2 panel counts as correct from the start, so the disturbed O2 panel is all that can
    // keep the box from completing.
    play("stairsRadBoxO2", {{"stairsRadBox-co2Correct", true}});
    solveO2Panel(*this);
    stepNeedle(*this, 2, -1);
    const double blue = rotation("dialBlue");
    goTo("stairsRadBoxRad");
    solveRadiationPanel(*this);
    EXPECT_TRUE(Scene_GetFlag("radCorrect", "stairsRadBox"));
    EXPECT_FALSE(Scene_GetFlag("radBoxCompleted", "stairsRadBox"));

    goTo("stairsRadBox");
    // The small dial on the box must repeat the needle's disturbed position, not the solved one.
    EXPECT_EQ(rotation("o2DialBlue"), blue);
}

TEST_F(StairsTest, ANeedleStopsAtTheOtherNeedleAndAtTheEndOfItsScale) {
    // A saved value that is no number must still give a usable needle. Dial 1 then has its
    // neighbour in the way at 120 degrees, and dial 2 has the end of the scale.
    play("stairsRadBoxRad", {{"stairsRadBoxRad-currentValueDial1", 8}, {"stairsRadBoxRad-currentValueDial2", "bent"}});
    for (const int needle : {1, 2}) {
        // Without the pause, the check for needle 2 could be met by the sound that needle 1
        // started.
        pilot->wait(2000);
        stepNeedle(*this, needle, 1);
        EXPECT_THAT(playingSounds(), Contains("computerNo"));
    }
    EXPECT_EQ(rotation("dial1"), 90);
    EXPECT_EQ(rotation("dial2"), 120);
}

TEST_F(StairsTest, LeversFollowTheFingerOnTheHandleAndNeverShareAPosition) {
    play("stairsRadBoxCO2");
    const auto position = [](int lever) { return Scene_GetFlag(fmt::format("currentValue{}", lever)).valueOr(0); };
    // The handle is gripped at radius 70 here, nearer the pivot than the 125 that dragLever uses.
    dragRound(*this, element("slider2"), 70, {60, 20, -15});
    EXPECT_EQ(position(2), 4);

    // Lever 2 holds position 4, so lever 1 stops at 3 and stays there although the finger goes on
    // to 2. A new drag may cross 4 and come to rest on 5.
    dragLever(*this, 1, {3, 4, 2});
    EXPECT_EQ(position(1), 3) << "having hit the other, it cannot go back in the same drag";
    pilot->wait(200);
    dragLever(*this, 1, {4, 5});
    EXPECT_EQ(position(1), 5) << "but it can jump it";
    EXPECT_FALSE(Scene_GetFlag("co2Correct", "stairsRadBox"));

    const auto wanted = Scene_GetData("requiredValues").list<int>();
    pilot->wait(200);
    // Lever 1 takes the second value in the data and lever 2 the first.
    dragLever(*this, 1, {wanted[1]});
    dragLever(*this, 2, {wanted[0]});
    EXPECT_TRUE(Scene_GetFlag("co2Correct", "stairsRadBox"));
}

} // namespace
} // namespace game::test
