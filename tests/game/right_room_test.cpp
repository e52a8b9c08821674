/*
 * Plays the right room's keypad, desk and drawer by touch and checks what the player would then
 * see, hear or hold. The fixture launches the game's modules for every test, and play puts the
 * test into its first scene. The keypad answers on timers, so its tests move time on by fixed
 * waits and check the display between them.
 */
#include "game/solutions/right_room.hpp"

#include "game/modules.hpp"
#include "support/sound.hpp"

namespace game::test {
namespace {

class RightRoomTest : public adventure::test::GameTest {
protected:
    RightRoomTest() { launch(modules()); }

    // Settling after the tap lets the next step meet the scene that the tap led to.
    void enter(const std::string& name) {
        tap(name);
        settle();
    }

    std::string display() const { return element("label").getText(); }
    // Alpha must be exactly 1, so an element that is partly faded does not count as seen.
    bool isSeen(const std::string& name) const { return element(name).getVisual()->alpha == 1; }
    static std::vector<int> code() { return Scene_GetData("requiredSequence").list<int>(); }
    /// The display with that many stars.
    static std::string entered(int keys) { return std::string(keys, '*'); }
    static bool isUnlocked() { return static_cast<bool>(Game_GetFlag("corridor2RightRoom-keypadUnlocked")); }
    static bool isHeard(const std::string& sound) {
        return std::ranges::count(platform::test::playingSounds(), sound) > 0;
    }
};

TEST_F(RightRoomTest, TheCodeLeadsToTheBookAndTheBlueprint) {
    play("corridor2");
    enter("right");
    solveKeypad(*this);
    enter("desk");
    takeFakeBook(*this);
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("fakeBook"));
    EXPECT_FALSE(isSeen("book"));

    // With the book gone, tapping its place must describe the drawer and not show the book again.
    tap("book");
    EXPECT_FALSE(isSeen("book"));
    EXPECT_EQ(message(), Language_GetString("Description_RightRoom_DeskDrawer"));
    dismissMessage();
    tap("blueprint");
    waitUntil([&] { return sceneName() == "corridor2RightRoomDeskBlueprint"; }, 2000);
}

TEST_F(RightRoomTest, AKeyLightsWhileHeldAndCountsWhereverItIsLetGo) {
    play("corridor2RightRoomKeypad");
    ASSERT_EQ(code().size(), 5U);
    const Point elsewhere = pointOn(element("badge"));
    pilot->down(pointOn(element("button")));
    EXPECT_TRUE(isSeen("button"));
    EXPECT_TRUE(isHeard("keypadButton"));
    EXPECT_EQ(display(), entered(0)) << "a key counts when it is let go";
    // The finger leaves the key before it lifts, yet the key that was pressed first still goes out
    // and counts once.
    pilot->move(elsewhere);
    pilot->up(elsewhere);
    EXPECT_FALSE(isSeen("button"));
    EXPECT_EQ(display(), entered(1));
}

TEST_F(RightRoomTest, AWrongEntryIsRefusedWholeAndTheKeysRestMeanwhile) {
    play("corridor2RightRoomKeypad");
    // The code's last key comes too late to complete it.
    pressKeypadKeys(*this, {5});
    // The 5 and the first four keys of the code fill the five places, so the entry is judged
    // without the code's last key.
    pressKeypadKeys(*this, code());
    EXPECT_FALSE(isUnlocked());
    EXPECT_EQ(display(), entered(5));
    pilot->wait(600);
    EXPECT_EQ(display(), "ACCESS DENIED");
    EXPECT_TRUE(isHeard("computerNo"));
    const Point key = pointOn(element("button"));
    // A key pressed during the refusal stays dark, and letting it go after the display has cleared
    // adds no star.
    pilot->down(key);
    EXPECT_FALSE(isSeen("button"));
    pilot->wait(1000);
    pilot->up(key);
    EXPECT_EQ(display(), entered(0));

    pressKeypadKeys(*this, code());
    // The flag is set as soon as the code is complete, while the display still shows stars.
    EXPECT_TRUE(isUnlocked());
    pressKeypadKeys(*this, {5});
    EXPECT_EQ(display(), entered(5));
    pilot->wait(600);
    EXPECT_EQ(display(), "ACCESS GRANTED");
    pilot->wait(1000);
    EXPECT_EQ(display(), "WELCOME, WARDEN");
}

TEST_F(RightRoomTest, LeavingDuringTheWelcomeKeepsTheDoorUnlocked) {
    play("corridor2RightRoomKeypad");
    pressKeypadKeys(*this, code());
    pressHudButton("back");
    // This outlasts the waits of 600 and 1000 that the welcome takes above, so a late change of
    // scene would show in the check below.
    pilot->wait(3000);
    ASSERT_EQ(sceneName(), "corridor2");
    enter("right");
    EXPECT_EQ(sceneName(), "corridor2RightRoom");
}

TEST_F(RightRoomTest, ADrawerLeftOpenIsShutAgainWithTheBookInIt) {
    play("corridor2RightRoomDesk");
    tap("book");
    EXPECT_TRUE(isSeen("book"));
    pressHudButton("back");
    settle();
    enter("desk");
    EXPECT_FALSE(isSeen("book"));
    // The first tap on a shut drawer shows the book without taking it, so the item is still not
    // picked up here.
    tap("book");
    EXPECT_TRUE(isSeen("book"));
    EXPECT_FALSE(Inventory_HasItemBeenPickedUp("fakeBook"));
}

} // namespace
} // namespace game::test
