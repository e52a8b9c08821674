#include "game/solutions/left_wing.hpp"

#include "game/modules.hpp"

namespace game::test {
namespace {

class LeftWingTest : public adventure::test::GameTest {
protected:
    LeftWingTest() { launch(modules()); }

    void enter(const std::string& name) {
        tap(name);
        settle();
    }

    static int letter(const std::string& wheel) { return Scene_GetFlag(wheel + "Letter").valueOr(0); }

    /// How many of the saucer's nine lights are on.
    int lit() const {
        int count = 0;
        for (int light = 1; light <= 9; ++light)
            count += isShown("light", light) ? 1 : 0;
        return count;
    }
};

TEST_F(LeftWingTest, OnlyTheKeyOpensThePantry) {
    play("corridor2Left", {}, {"key", "starKey"});
    enter("door");
    EXPECT_NE(message(), "");
    useItem("starKey", "door");
    EXPECT_FALSE(Scene_GetFlag("doorUnlocked"));
    unlockPantry(*this);
    enter("door");
    EXPECT_EQ(sceneName(), "corridor2Pantry");
}

TEST_F(LeftWingTest, ADoorLeftUnlockedOpensAtAPress) {
    play("corridor2Left", {{"corridor2Left-doorUnlocked", true}});
    EXPECT_FALSE(isShown("doorOpen"));
    enter("door");
    EXPECT_TRUE(isShown("doorOpen"));
}

TEST_F(LeftWingTest, TheRightLettersOpenTheGlobeAndItGivesOneBottle) {
    play("corridor2Left");
    enter("globe");
    solveGlobeLock(*this);
    EXPECT_TRUE(isShown("vodka"));
    enter("globe");
    tap("bottle");
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("vodka"));
    EXPECT_EQ(message(), Language_GetString("Item_Vodka_OnPickup"));
    EXPECT_FALSE(isShown("bottle"));
    goTo("corridor2Left");
    EXPECT_TRUE(isShown("globeOpen"));
    EXPECT_FALSE(isShown("vodka"));
    enter("globe");
    EXPECT_FALSE(isShown("bottle"));
    dismissMessage();
    tap("background");
    EXPECT_THAT(message(), ::testing::HasSubstr("empty"));
}

TEST_F(LeftWingTest, WheelsWrapIgnoreBadSavesAndRefuseAWrongWord) {
    play("corridor2LeftGlobeLock", {{"corridor2LeftGlobeLock-leftLetter", 6},
                                    {"corridor2LeftGlobeLock-midLetter", 7},
                                    {"corridor2LeftGlobeLock-rightLetter", "M"}});
    EXPECT_EQ(letter("mid"), 1);
    EXPECT_EQ(letter("right"), 1);
    tap("left");
    EXPECT_EQ(letter("left"), 1);
    // Two letters of three are right.
    for (const char* wheel : {"left", "right", "right", "right"})
        tap(wheel);
    pilot->wait(1000);
    EXPECT_EQ(sceneName(), "corridor2LeftGlobeLock");
}

TEST_F(LeftWingTest, ThePilotFlashesTheCodeRunAfterRunWithTheLightsApart) {
    play("corridor2LeftShip", {}, {"alien"});
    const auto code = Scene_GetData("lightSequence").list<int>();
    const double burn = Scene_GetData("lightTime").valueOr(0.0);
    const double gap = Scene_GetData("gapTime").valueOr(0.0);
    const int runs = Scene_GetData("runs").valueOr(1);
    ASSERT_GT(gap, 0);
    ASSERT_GT(runs, 1);
    tap("back");
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(seatAlien(*this), code);

    waitUntil([&] { return lit() > 0; });
    EXPECT_TRUE(isShown("light", code.at(0))) << "the next run starts from the first light";
    pilot->wait(burn + gap / 2);
    EXPECT_EQ(lit(), 0) << "the lights are dark between two";
    tap("back");
    EXPECT_EQ(lit(), 0) << "a press does not restart a running sequence";
    pilot->wait(gap);
    EXPECT_TRUE(isShown("light", code.at(1)));

    for (int run = 2; run <= runs; ++run) {
        waitUntil([&] { return isShown("light", code.back()); });
        waitUntil([&] { return lit() == 0; });
    }
    pilot->wait(5000);
    EXPECT_EQ(lit(), 0) << "the show ends after its runs";
    tap("back");
    EXPECT_TRUE(isShown("light", code.at(0)));
    goTo("corridor2Left");
    EXPECT_TRUE(isShown("alien"));
}

TEST_F(LeftWingTest, OnceItsCodeHasOpenedTheWorkshopTheWholePadGlowsBetweenShows) {
    play("corridor2LeftShip", {{"corridor2LeftShip-alienPlaced", true}, {"corridor2RightRoom-keypadUnlocked", true}});
    EXPECT_EQ(lit(), 9);
    tap("back");
    EXPECT_EQ(lit(), 1) << "a press still plays the code";
    waitUntil([&] { return lit() == 9; });
    goTo("corridor2Left");
    goTo("corridor2LeftShip");
    EXPECT_EQ(lit(), 9);
}

TEST_F(LeftWingTest, ThePhoneBoxShowsFromThePantryAndThroughTheOpenDoor) {
    play("corridor2PantryWindow", {}, {"phoneBox"});
    EXPECT_FALSE(isShown("phone"));
    placePhoneBox(*this);
    EXPECT_TRUE(isShown("phone"));
    goTo("corridor2Left");
    EXPECT_FALSE(isShown("phone"));
    Scene_SetFlag("doorOpen", true);
    goTo("corridor2Pantry");
    EXPECT_TRUE(isShown("phone"));
    goTo("corridor2Left");
    EXPECT_TRUE(isShown("phone"));
}

TEST_F(LeftWingTest, FromThePantryDoorThePhoneBoxGoesOnTheWindowsLedge) {
    play("corridor2Pantry", {}, {"phoneBox"});
    // The first arrival has its conversation, which keeps the HUD away.
    waitUntil([&] { return isShown("hud/inventory"); }, 30'000);
    useItem("phoneBox", "sacks");
    EXPECT_TRUE(Inventory_HasItem("phoneBox"));
    dismissMessage();
    const Bounds window = element("window").getBounds();
    useItem("phoneBox", Point{window.centre().x - window.width() / 3, window.yMax - 6});
    EXPECT_FALSE(Inventory_HasItem("phoneBox"));
    EXPECT_TRUE(isShown("phone"));
    tap("window");
    settle();
    EXPECT_TRUE(isShown("phone"));
}

} // namespace
} // namespace game::test
