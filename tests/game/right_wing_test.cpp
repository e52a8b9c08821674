/*
 * Plays the right wing's shape puzzle, gauge, crate and war room clocks, and checks the stored
 * flags along with what is on screen. Each test starts a scene with play, some with flags or items
 * prepared, and then acts through taps, drags and solvers. Scenes share state through flags named
 * after the scene that owns them, so a test can prepare a puzzle from outside or check that a
 * result outlives a change of scene. Many steps run over time, which is why waits stand between an
 * action and its check.
 */
#include "game/solutions/right_wing.hpp"

#include "game/modules.hpp"

namespace game::test {
namespace {

class RightWingTest : public adventure::test::GameTest {
protected:
    RightWingTest() { launch(modules()); }

    void enter(const std::string& name, int n = 1) {
        tap(name, n);
        settle();
    }

    static Element& piece(const std::string& shape) { return *Scene_GetElementsWithProperty("shape", shape).at(0); }
    // The flag is looked up without a scene name, so this is for use while the shape puzzle is the
    // current scene.
    static int slotOf(const std::string& shape) { return Scene_GetFlag("piece" + shape + "Slot").valueOr(0); }
    // The hands belong to the war room's flags, so the scene is named here to let the close-up's
    // tests read them too.
    static int hand(const std::string& name) { return Scene_GetFlag("warRoomClock" + name, "warRoom").valueOr(0); }

    /// The fourth clock's close-up, with everything right but its long hand.
    void playLastClock() {
        Json flags{{"warRoom-warRoomCurrentClock", 4}};
        for (int clock = 0; const int hour : {3, 7, 10, 5}) {
            const std::string key = "warRoom-warRoomClock" + std::to_string(++clock);
            // The clocks should show 3, 7, 10 and 5 o'clock. The first three get their long hand
            // on 12, but the fourth has both hands on 5, so moving its long hand to 12 finishes
            // the puzzle.
            flags[key + "Small"] = hour;
            flags[key + "Big"] = clock == 4 ? hour : 12;
        }
        play("warRoomClocksClock", flags);
    }
};

TEST_F(RightWingTest, TheShapesOpenTheCabinetForGood) {
    play("corridor2Right");
    EXPECT_FALSE(isShown("cabinetOpen"));
    enter("shapePuzzle");
    solveShapePuzzle(*this);
    // Leaving and coming back checks that the open cabinet is stored and not just shown once.
    goTo("corridor2Right");
    EXPECT_TRUE(isShown("cabinetOpen"));
    enter("shapePuzzle");
    for (const char* item : {"screwdriver", "jar", "woodenPiece1"}) {
        tap(item);
        EXPECT_TRUE(Inventory_HasItemBeenPickedUp(item)) << item;
        dismissMessage();
    }
}

// The first two arrangements shuffle the answer's own four slots, so they fail by their order
// alone. The other four put at least one shape in a slot outside the answer, such as the circle in
// 11.
TEST_F(RightWingTest, EverySumMustHoldWithEveryShapeInASocket) {
    // Slots of circle, diamond, square and triangle; the answer is 13, 10, 9, 12.
    const std::vector<std::array<int, 4>> wrong{{10, 13, 9, 12}, {13, 10, 12, 9}, {11, 10, 9, 12},
                                                {9, 14, 11, 12}, {6, 10, 9, 12},  {13, 10, 9, 14}};
    play("corridor2Right");
    for (const auto& slots : wrong) {
        for (int index = 0; const std::string shape : {"circle", "diamond", "square", "triangle"})
            Scene_SetFlag("piece" + shape + "Slot", slots[index++], "corridor2RightShapePuzzle");
        // The slots are stored before the scene is entered, so that it places the shapes by them.
        enter("shapePuzzle");
        // The diamond is sent to the slot it already stands in, so a move is asked for while the
        // arrangement under test stays the same.
        moveShape(*this, "diamond", slots[1]);
        ASSERT_EQ(slotOf("diamond"), slots[1]);
        ASSERT_FALSE(Scene_GetFlag("puzzleComplete", "corridor2RightShapePuzzle")) << ::testing::PrintToString(slots);
        goTo("corridor2Right");
    }
}

TEST_F(RightWingTest, ShapesStopAtWhateverIsInTheirWay) {
    play("corridor2RightShapePuzzle");
    moveShape(*this, "circle", 4);
    EXPECT_EQ(slotOf("circle"), 8) << "the socket below that part of the track is taken";
    EXPECT_EQ(piece("circle").getVisual()->xScale, 1.2);
    EXPECT_EQ(element("glow").getVisual()->alpha, 1);
    // The refused move left the circle selected, at scale 1.2 and with the glow on. A second tap
    // lets go of it, so that the moves below start with nothing selected.
    tap(piece("circle"));
    EXPECT_EQ(piece("circle").getVisual()->xScale, 1);

    // Each row gives a shape, the slot pressed and the slot it ends in. The rows build on one
    // another: the circle leaves 8 for 4, which lets the diamond stop in 8 later, and its next
    // move starts from 4.
    const std::vector<std::tuple<std::string, int, int>> moves{
        {"circle", 11, 4}, {"triangle", 10, 5}, {"diamond", 1, 8}, {"circle", 3, 10}, {"triangle", 12, 12}};
    for (const auto& [shape, pressed, reached] : moves) {
        moveShape(*this, shape, pressed);
        EXPECT_EQ(slotOf(shape), reached) << shape << " to " << pressed;
        EXPECT_EQ(piece(shape).getPosition(), element("slot", reached).getPosition());
        EXPECT_EQ(piece(shape).getVisual()->xScale, 1);
    }
}

TEST_F(RightWingTest, AShapeDoesNotFollowAFingerAndWhileOneRunsNoOtherMoveStarts) {
    play("corridor2RightShapePuzzle",
         {{"corridor2RightShapePuzzle-piececircleSlot", 15}, {"corridor2RightShapePuzzle-piecediamondSlot", "left"}});
    const Value start = Scene_GetData("initialPositions");
    EXPECT_EQ(slotOf("circle"), start["circle"]) << "a bad stored slot counts as none";
    EXPECT_EQ(slotOf("diamond"), start["diamond"]);
    ASSERT_EQ(slotOf("circle"), 8);

    pilot->drag(pointOn(piece("circle")), pointOn(element("slot", 10)));
    EXPECT_EQ(piece("circle").getPosition(), element("slot", 8).getPosition());
    EXPECT_EQ(piece("circle").getVisual()->xScale, 1.2) << "the drag was a press";
    const double step = Scene_GetData("movementTime").valueOr(0.0);
    tap("slot", 10);
    // Half a step later the circle is still on its way, so the taps on the diamond and on slot 12
    // must both be ignored.
    pilot->wait(step / 2);
    tap(piece("diamond"));
    tap("slot", 12);
    // Nine steps leave time for the circle to arrive, and for a wrongly accepted second move to
    // show.
    pilot->wait(9 * step);
    EXPECT_EQ(slotOf("circle"), 10);
    EXPECT_EQ(piece("circle").getPosition(), element("slot", 10).getPosition());
    EXPECT_EQ(piece("diamond").getVisual()->xScale, 1);
    EXPECT_EQ(slotOf("diamond"), 9);
    EXPECT_EQ(piece("diamond").getPosition(), element("slot", 9).getPosition());
}

// The circle has no stored slot and takes its initial 8, although the diamond was stored there.
// Sharing the slot is accepted and neither shape is moved aside.
TEST_F(RightWingTest, AShapeWithoutAStoredSlotStartsOnItsOwnEvenWhereAnotherStands) {
    play("corridor2RightShapePuzzle", {{"corridor2RightShapePuzzle-piecediamondSlot", 8}});
    ASSERT_EQ(Scene_GetData("initialPositions")["circle"], 8);
    EXPECT_EQ(slotOf("circle"), 8);
    EXPECT_EQ(slotOf("diamond"), 8);
    EXPECT_EQ(piece("circle").getPosition(), piece("diamond").getPosition());
}

TEST_F(RightWingTest, ThePapersOnTheBenchAnswerATap) {
    play("corridor2Right");
    tap("papers");
    EXPECT_EQ(message(), Language_GetString("Description_RightWing_Papers"));
}

TEST_F(RightWingTest, TheGaugeFitsOnlyTheTankAndIsKept) {
    play("corridor2Right", {}, {"pressureGauge"});
    // On the crate the gauge must do nothing, so the scene stays the same.
    useItem("pressureGauge", "crate");
    settle();
    EXPECT_EQ(sceneName(), "corridor2Right");
    for (const char* target : {"tank", "thread"}) {
        useItem("pressureGauge", target);
        settle();
        ASSERT_TRUE(isShown("gauge"));
        pressHudButton("back");
        settle();
    }
    // The gauge must show here without being used again.
    goTo("corridor2OxygenTankO2Level");
    EXPECT_TRUE(isShown("gauge"));

    goTo("corridor2RightCrate");
    // The tap waits until the black bar is gone.
    waitUntil([&] { return !element("hud/blackBar").isVisible(); });
    tap("smallWeight");
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("smallWeight"));
}

TEST_F(RightWingTest, TheClocksOpenTheHatch) {
    play("warRoomHatch", {}, {"magnifyingGlass"});
    EXPECT_TRUE(isShown("door"));
    EXPECT_FALSE(isShown("floppy") || isShown("dial"));

    goTo("warRoomClocks");
    solveClocks(*this);
    EXPECT_FALSE(Inventory_HasItem("magnifyingGlass"));
    // Once the clocks are solved, tapping one gives a message and no longer leads to its close-up.
    enter("clock", 2);
    ASSERT_EQ(sceneName(), "warRoomClocks");
    dismissMessage();

    enter("hatch");
    tap("floppy");
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("floppyDisk"));
    goTo("warRoom");
    // The room must now show the hatch open with the dial still in it, while the clock's hand and
    // the floppy taken above are gone.
    EXPECT_TRUE(isShown("colour") && isShown("hatchOpen") && isShown("dial"));
    EXPECT_FALSE(isShown("bigHand1") || isShown("floppy"));
    goTo("warRoomHatch");
    dismissMessage();
    EXPECT_FALSE(isShown("floppy"));
    tap("dial");
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("dial"));
}

TEST_F(RightWingTest, HandsWithoutAPositionGetOneThatEverySceneShares) {
    // Neither 13 nor "noon" is an hour, so both hands must be given a new position.
    play("warRoom", {{"warRoom-warRoomClock3Big", 13}, {"warRoom-warRoomClock3Small", "noon"}});
    const double big = element("bigHand3").getVisual()->rotation;
    const double small = element("smallHand3").getVisual()->rotation;
    // Hours 1 to 12 lie 30 degrees apart, which gives rotations from 30 to 360.
    EXPECT_TRUE(big >= 30 && big <= 360 && small >= 30 && small <= 360);
    enter("clocks");
    enter("clock", 3);
    // Equal angles in the close-up show that the new position was stored and not chosen again for
    // this scene.
    EXPECT_EQ(element("bigHand").getVisual()->rotation, big);
    EXPECT_EQ(element("smallHand").getVisual()->rotation, small);
    EXPECT_EQ(element("number").getText(), "3");
}

TEST_F(RightWingTest, AHandSnapsToTheHourNearestByPlainDifference) {
    playLastClock();
    // The hours lie at 30 to 360 degrees, so just right of twelve is nearer one.
    for (const auto& [bearing, hour] : {std::pair{20, 1}, {8, 1}, {44, 1}, {46, 2}, {200, 7}, {340, 11}, {344, 11}}) {
        dragClockHand(*this, "bigHand", bearing);
        // 344 is 14 from eleven's 330 but 16 from twelve's 360, so it gives 11. Likewise 44 is
        // nearer to 30 and 46 nearer to 60.
        EXPECT_EQ(hand("4Big"), hour) << bearing;
        EXPECT_EQ(hand("4Small"), 5);
        EXPECT_FALSE(Scene_GetFlag("allClocksJustCorrect"));
    }
    // 350 is 10 from 360 and 20 from 330, so the hand goes to 12 and the last clock is right.
    dragClockHand(*this, "bigHand", 350);
    EXPECT_TRUE(Scene_GetFlag("allClocksJustCorrect"));
}

TEST_F(RightWingTest, LeavingDuringTheRewardKeepsItAndLeavesNoBarsUp) {
    playLastClock();
    dragClockHand(*this, "bigHand", 0);
    waitUntil([&] { return sceneName() == "warRoom"; });
    // Leaves the war room partway through the reward.
    pilot->wait(800);
    goTo("corridor2Right");

    tap("warRoom");
    waitUntil([&] { return sceneName() == "warRoom"; });
    pilot->wait(800);
    // On the second visit the hand is still shown at this point, and the room then moves on to the
    // clocks by itself.
    EXPECT_TRUE(isShown("bigHand1"));
    waitUntil([&] { return sceneName() == "warRoomClocks"; });
    pilot->wait(600);
    goTo("warRoomHatch");
    tap("floppy");
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("floppyDisk"));
}

} // namespace
} // namespace game::test
