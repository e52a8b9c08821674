/*
 * Tests the left corridor with its pantry, globe and saucer. Solution helpers do the right moves,
 * and the cases surround them with wrong items, bad saves and early presses. Flags read or set
 * without a scene name belong to the scene the player is in, so the place of each goTo() among the
 * steps matters.
 */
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

    // A flag that is missing gives 0, which is no letter, as the wheels count from 1.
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
    // The star key has just failed on the same door, so it is the other item that opens it here.
    unlockPantry(*this);
    enter("door");
    EXPECT_EQ(sceneName(), "corridor2Pantry");
}

TEST_F(LeftWingTest, ADoorLeftUnlockedOpensAtAPress) {
    // Unlocked and open are two separate states: the door starts out closed and needs a press, but
    // no key.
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
    // The 6 is the last valid position, so a tap takes it round to 1. The 7 is one too far and the
    // text is no number, so both wheels start at 1.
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
    // Left now stands at 2, mid at 1 and right at 4. The wait gives the lock time to open if it
    // wrongly accepted them.
    pilot->wait(1000);
    EXPECT_EQ(sceneName(), "corridor2LeftGlobeLock");
}

TEST_F(LeftWingTest, ThePilotFlashesTheCodeOnceAPressEachLightAlone) {
    play("corridor2LeftShip", {{"corridor2RightRoom-keypadUnlocked", true}}, {"alien"});
    const auto code = Scene_GetData("lightSequence").list<int>();
    const double burn = Scene_GetData("lightTime").valueOr(0.0);
    // Without the alien in its seat a press gives only the message, and no light comes on.
    tap("back");
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(message(), Language_GetString("Description_AlienCraft"));
    EXPECT_EQ(seatAlien(*this), code);

    pilot->wait(1000);
    EXPECT_EQ(lit(), 0) << "one run a press";
    tap("back");
    EXPECT_TRUE(isShown("light", code.at(0)));
    // The second press falls at half of the first light's time, and the next look comes three
    // quarters later, at 1.25 times. A sequence that carried on is at its second light by then,
    // while a restarted one would be at 0.75 and still show the first.
    pilot->wait(burn / 2);
    tap("light", code.at(0));
    pilot->wait(burn * 3 / 4);
    EXPECT_TRUE(isShown("light", code.at(1))) << "a press does not restart a running sequence";
    EXPECT_EQ(lit(), 1);
    // This is the length of the whole sequence, counted from a point already inside it, so the
    // last light must be out.
    pilot->wait(burn * static_cast<double>(code.size()));
    EXPECT_EQ(lit(), 0);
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
    // The door is set open while the corridor is the current scene. The box was already in place
    // on the visit before, so only the door can make the difference.
    Scene_SetFlag("doorOpen", true);
    goTo("corridor2Pantry");
    EXPECT_TRUE(isShown("phone"));
    goTo("corridor2Left");
    EXPECT_TRUE(isShown("phone"));
}

TEST_F(LeftWingTest, ThePhoneBoxGoesInFromTheWindowsCloseUpOnly) {
    play("corridor2Pantry", {}, {"phoneBox"});
    // The first arrival has its conversation, which keeps the HUD away.
    waitUntil([&] { return isShown("hud/inventory"); }, 30'000);
    // From the pantry the box is refused and kept. The same item goes in after the move to the
    // close-up.
    useItem("phoneBox", "window");
    EXPECT_TRUE(Inventory_HasItem("phoneBox"));
    EXPECT_EQ(message(), Language_GetString("Description_Generic_ItemDoesntWork"));
    dismissMessage();
    enter("window");
    placePhoneBox(*this);
    EXPECT_FALSE(Inventory_HasItem("phoneBox"));
    EXPECT_TRUE(isShown("phone"));
}

} // namespace
} // namespace game::test
