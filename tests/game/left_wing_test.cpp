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

TEST_F(LeftWingTest, ThePilotFlashesTheLightsInOrder) {
    play("corridor2LeftShip", {}, {"alien"});
    const auto code = Scene_GetData("lightSequence").list<int>();
    tap("back");
    EXPECT_FALSE(isShown("light", code.at(0)));
    EXPECT_EQ(seatAlien(*this), code);
    tap("back");
    EXPECT_TRUE(isShown("light", code.at(0)));
    pilot->wait(800);
    tap("back");
    EXPECT_TRUE(isShown("light", code.at(1))) << "a press does not restart a running sequence";
    goTo("corridor2Left");
    EXPECT_TRUE(isShown("alien"));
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

} // namespace
} // namespace game::test
