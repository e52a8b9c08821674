/*
 * Plays the corridor2 and endRoom scenes through simulated taps, drags and item drops, and checks
 * what the player then sees, hears and carries. The fixture launches the game in its constructor.
 * Each test then calls play with a starting scene and, where needed, saved flags and inventory
 * items, so it can begin halfway through a puzzle. The helpers act first and return the resulting
 * scene name, which lets one line both move and check. Flags are named scene-flag when saved,
 * while Scene_SetFlag and Scene_GetFlag leave out the scene because they mean the current one.
 */
#include "adventure/events.hpp"
#include "game/modules.hpp"
#include "game/solutions/corridor2.hpp"
#include "support/sound.hpp"

namespace game::test {
namespace {

// The two flags that open the upper half of endRoom: without the ladder topFloor refuses the
// player, and without the jar the top wall is too dark to approach.
const Json litTopFloor = {{"endRoom-ladderPlaced", true}, {"endRoomTopFloor-jarPlaced", true}};

class Corridor2Test : public adventure::test::GameTest {
protected:
    Corridor2Test() { launch(modules()); }

    /// Presses an element, and tells where that led.
    std::string follow(const std::string& name) {
        // A message left by an earlier step goes first, so that a message() read afterwards
        // belongs to this press.
        dismissMessage();
        tap(name);
        settle();
        return sceneName();
    }

    // Counterpart of follow through the HUD. The returned name matters, since a scene that has
    // already left by itself makes the same press land one step further out.
    std::string goBack() {
        pressHudButton("back");
        settle();
        return sceneName();
    }

    /// Elements of one name as a row of ones and noughts, by whether they can be seen.
    std::string pattern(const std::string& name, int count, int first = 1) const {
        // Counts from first, so a count of 10 with first 11 reads elements 11 to 20. A hidden
        // element and one that is shown but not fully opaque both give 0, and the visibility check
        // comes first so that a hidden element is not looked up for its alpha.
        std::string seen;
        for (int n = first; n < first + count; ++n)
            seen += isShown(name, n) && element(name, n).getVisual()->alpha == 1 ? '1' : '0';
        return seen;
    }

    std::string loadShown() const {
        // Joins the names of all the loads in view, so comparing with one name also proves that
        // the other two are hidden: small and large together would read smalllarge. Empty scales
        // give an empty string.
        std::string shown;
        for (const char* load : {"small", "large", "both"})
            shown += isShown(load) ? load : "";
        return shown;
    }

    // Looks only at what is playing at the moment of the call, so ask before waiting long enough
    // for a short sound to end.
    static bool isHeard(const std::string& sound) {
        return std::ranges::count(platform::test::playingSounds(), sound) > 0;
    }
    static bool holds(const std::string& item) { return std::ranges::count(Inventory_GetItems(), item, &Item::id) > 0; }
};

TEST_F(Corridor2Test, EveryOpenWayLeadsThereAndBack) {
    struct Way {
        std::string from, element, to;
    };
    play("corridor2", litTopFloor);
    for (const Way& way : std::vector<Way>{
             {"corridor2", "corridor2End", "corridor2End"},
             {"corridor2", "corridor2HatchDoor", "corridor2HatchDoor"},
             {"corridor2HatchDoor", "door", "corridor2HatchDoorPadlock"},
             {"corridor2MidPipeRoom", "abacus", "corridor2MidPipeRoomAbacus"},
             {"corridor2MidPipeRoom", "scales", "corridor2MidPipeRoomScales"},
             {"corridor2MidPipeRoom", "pipes", "corridor2MidPipeRoomPipes"},
             {"corridor2End", "endRoom", "endRoom"},
             {"endRoom", "endRoomBottomFloor", "endRoomBottomFloor"},
             {"endRoom", "ladder", "endRoomBottomFloorPuzzle"},
             {"endRoomBottomFloorPuzzle", "riddle", "endRoomBottomFloorRiddle"},
             {"endRoomTopFloor", "poster", "endRoomTopFloorPoster"},
             {"endRoomTopFloorPuzzle", "hatch", "endRoomTopFloorHatch"},
         }) {
        // Going back normally ends at way.from, so the second row starts where the first one
        // finished and needs no jump. After a wrong turn this brings the next row to its proper
        // start, which is why the checks below need not stop the test.
        if (sceneName() != way.from)
            goTo(way.from);
        EXPECT_EQ(follow(way.element), way.to);
        EXPECT_EQ(goBack(), way.from);
    }
}

TEST_F(Corridor2Test, AnItemThatARoomDoesNotTakeClosesTheInventoryInSilence) {
    const std::pair<const char*, const char*> drops[] = {
        {"bedroom", "ladder"},
        {"bedroomBed", "plug"},
        {"bedroomBedBook", "background"},
        {"bedroomDrawers", "vent"},
        {"bedroomDrawersVent", "vent"},
        {"bedroomRadio", "power"},
        {"corridor2", "tricycle"},
        {"endRoom", "topFloor"},
        {"endRoomTopFloor", "poster"},
        {"corridor2MidPipeRoomScales", "scales"},
        {"corridor2Left", "door"},
        {"corridor2LeftShip", "back"},
        {"corridor2PantryWindow", "back"},
        {"corridor2Right", "tank"},
        {"corridor2RightOxygen", "background"},
    };
    // The sponge is handed out once for all the drops, so a room that swallowed it would also
    // spoil the rounds after it.
    play("corridor2", {{"mainRoom-broadcastHeard", true}}, {"sponge"});
    for (const auto& [scene, target] : drops) {
        goTo(scene);
        useItem("sponge", target);
        EXPECT_EQ(message(), "") << scene;
        EXPECT_FALSE(Inventory_IsOpen()) << scene;
        EXPECT_TRUE(holds("sponge")) << scene;
    }
}

TEST_F(Corridor2Test, TheHubPutsOutTheBathroomLightsAndLeadsToTheWorkshopAndTheGauge) {
    // The light flag is set before the scene is entered, so finding it cleared on the next line
    // shows that entering the hub is enough to put it out.
    play("corridor2", {{"bathroomNotes-lightEnabled", true}}, {"pressureGauge"});
    EXPECT_FALSE(Game_GetFlag("bathroomNotes-lightEnabled"));
    // Holds the scene most recently asked for. The listener writes to it by reference, so it is
    // declared before the scope and outlives it.
    std::string wanted;
    Scope watching;
    watching.listen<event::SceneLoading>([&](const auto& loading) { wanted = loading.scene; });

    EXPECT_FALSE(isShown("workshopOpen"));
    follow("right");
    EXPECT_EQ(wanted, "corridor2RightRoomKeypad");
    EXPECT_FALSE(isHeard("genericDoorOpen"));
    Game_SetFlag("corridor2RightRoom-keypadUnlocked", true);
    // Enters the hub afresh after the flag has changed, so the open door is checked as the scene
    // sets itself up.
    goTo("corridor2");
    EXPECT_TRUE(isShown("workshopOpen")) << "the code leaves the door open";
    follow("right");
    EXPECT_EQ(wanted, "corridor2RightRoom");
    EXPECT_TRUE(isHeard("genericDoorOpen"));

    goTo("corridor2");
    useItem("pressureGauge", "tricycle");
    settle();
    // The gauge's close-up has two aliases.
    EXPECT_TRUE(wanted == "corridor2OxygenTankO2Level" || wanted == "corridor2RightOxygenGaugeClue") << wanted;
    EXPECT_TRUE(isHeard("tankHiss"));
    EXPECT_TRUE(holds("pressureGauge"));
}

TEST_F(Corridor2Test, ThePadlockOpensOnlyWithEverySliderRight) {
    play("corridor2HatchDoorPadlock");
    const auto required = Scene_GetData("requiredSequence").list<int>();
    // Sliders count from 1 and the list from 0, so slider 1 takes required[0]. Sliders 1 to 3 are
    // set right and slider 4 one slot too far, the nearest miss possible.
    for (int slider = 1; slider <= 4; ++slider)
        slideTo(*this, slider, required[slider - 1] + (slider == 4 ? 1 : 0));
    // Gives an opening time to take effect. An opened padlock leaves for corridor2HatchDoor by
    // itself, and going back from there would not end in the scene asserted next.
    pilot->wait(1500);
    ASSERT_EQ(goBack(), "corridor2HatchDoor");
    EXPECT_FALSE(isShown("open"));
    ASSERT_EQ(follow("door"), "corridor2HatchDoorPadlock");

    solvePadlock(*this);
    EXPECT_TRUE(isHeard("safeOpen"));
    EXPECT_EQ(follow("door"), "corridor2MidPipeRoom");
    goBack();
    EXPECT_TRUE(isShown("open"));
    goBack();
    EXPECT_TRUE(isShown("hatchOpen"));
}

TEST_F(Corridor2Test, ASliderBouncesAlongItsGrooveAndIgnoresPressesWhileItSlides) {
    // The saved slot and direction are both out of range. The first press must land on 4 and the
    // second on 3, so the slider behaves as if it stood at slot 5 and was heading down.
    play("corridor2HatchDoorPadlock",
         {{"corridor2HatchDoorPadlock-button1Slot", 99}, {"corridor2HatchDoorPadlock-button1Direction", 7}});
    // The row covers a turn at either end: down to 1, up to 5, then back to 4.
    for (const int slot : {4, 3, 2, 1, 2, 3, 4, 5, 4}) {
        tap("button");
        // This press arrives while the slider is still moving and must be lost. If it counted, the
        // slider would be two slots on after the wait.
        tap("button");
        pilot->wait(300);
        ASSERT_EQ(Scene_GetFlag("button1Slot"), slot);
        const Value offset = element("button").field("slots")[slot - 1];
        // The slots field holds offsets from the middle of the background, so the background's
        // position is taken off before comparing. Slot 4 is entry 3 of the list.
        const Point place = element("button").getPosition() - element("background").getPosition();
        EXPECT_NEAR(place.x, offset[0].valueOr(0.0), 0.01);
        EXPECT_NEAR(place.y, offset[1].valueOr(0.0), 0.01);
    }
}

TEST_F(Corridor2Test, ADragIsOnePressAndSlidersStillMoveWhileThePadlockOpens) {
    play("corridor2HatchDoorPadlock");
    const auto required = Scene_GetData("requiredSequence").list<int>();
    // Puts three sliders right through their flags, leaving the fourth as the only one that keeps
    // the padlock shut. The scene is then left and entered again so that it starts from these
    // values.
    for (int slider = 1; slider <= 3; ++slider)
        Scene_SetFlag(fmt::format("button{}Slot", slider), required.at(slider - 1));
    goTo("corridor2HatchDoor");
    goTo("corridor2HatchDoorPadlock");
    const Element& slider = element("button", 4);
    const auto slots = static_cast<int>(slider.field("slots").json().size());
    const Value last = slider.field("slots")[slots - 1];
    const Value target = slider.field("slots")[required.at(3) - 1];
    // The target must be more than one step from the last slot. With five slots, one press leads
    // from 5 to 4, so a target of 4 could not tell a drag that counts once from one that follows
    // the finger.
    ASSERT_LT(required.at(3), slots - 1);
    const Point centre = element("background").getPosition();
    pilot->drag(centre + Point{last[0].valueOr(0.0), last[1].valueOr(0.0)},
                centre + Point{target[0].valueOr(0.0), target[1].valueOr(0.0)});
    pilot->wait(300);
    // The finger travelled all the way to the target, yet the slider moved by a single slot.
    EXPECT_EQ(Scene_GetFlag("button4Slot"), slots - 1);

    slideTo(*this, 4, required.at(3));
    EXPECT_TRUE(Scene_GetFlag("padlockJustUnlocked"));
    // The padlock is already unlocked but the scene has not left yet. Slider 1 may move off its
    // right slot in that time, and the door must still open.
    tap("button", 1);
    pilot->wait(300);
    EXPECT_NE(Scene_GetFlag("button1Slot"), required.at(0));
    waitUntil([&] { return sceneName() == "corridor2HatchDoor"; }, 2000);
}

TEST_F(Corridor2Test, TheMugOnThePipeRoomBenchAnswersATapThoughTheAbacusIsBehindIt) {
    play("corridor2MidPipeRoom");
    tap("mug");
    EXPECT_EQ(message(), Language_GetString("Description_PipeRoom_Mug"));
    // A tap that fell through to the abacus would have led to its close-up.
    EXPECT_EQ(sceneName(), "corridor2MidPipeRoom");
}

TEST_F(Corridor2Test, BeadsSlideAndStayWhereTheyWereLeft) {
    play("corridor2MidPipeRoomAbacus", {{"corridor2MidPipeRoomAbacus-row1Value", 6}});
    // The digits are places, not beads: five beads share ten places, here two on the left and
    // three on the right.
    EXPECT_EQ(pattern("bead", 10), "1100000111");
    for (const auto& [place, row] :
         {std::pair{9, "1111000001"}, {1, "0000011111"}, {10, "1111100000"}, {4, "1110000011"}}) {
        // A tapped bead takes along those between it and the gap. Tapping place 9 of 1100000111
        // sends the beads at 8 and 9 to the left, which gives 1111000001.
        tap("bead", place);
        EXPECT_EQ(pattern("bead", 10), row);
    }
    goBack();
    follow("abacus");
    EXPECT_EQ(pattern("bead", 10), "1110000011");
    // Places 11 to 20 are the second row, which the taps on the first must leave alone.
    EXPECT_EQ(pattern("bead", 10, 11), "1111100000");
}

TEST_F(Corridor2Test, WeightsGoOnTheScalesAndComeBack) {
    play("corridor2MidPipeRoomScales", {}, {"smallWeight", "wrench"});
    // Nothing lies on the scales yet, so pressing the spot of the large weight must not hand one
    // out.
    tap("largeWeightHotspot");
    EXPECT_FALSE(holds("largeWeight"));
    useItem("wrench", "scales");
    EXPECT_TRUE(holds("wrench"));
    EXPECT_EQ(loadShown(), "");

    useItem("smallWeight", "scales");
    EXPECT_EQ(loadShown(), "small");
    EXPECT_FALSE(holds("smallWeight"));
    // The large weight was not among the starting items, so it is added here to test both weights
    // together.
    Inventory_AddItem("largeWeight", true);
    useItem("largeWeight", "scales");
    EXPECT_EQ(loadShown(), "both");
    tap("smallWeightHotspot");
    EXPECT_TRUE(holds("smallWeight"));
    EXPECT_EQ(loadShown(), "large");
    goBack();
    // The pipe room uses the same three element names for its small view of the scales, so the
    // same helper reads both scenes.
    EXPECT_EQ(loadShown(), "large");
}

TEST_F(Corridor2Test, TheTopFloorNeedsTheLadderAndThenTheJar) {
    // Stone 8 is saved as pressed and stone 4 is not mentioned. Once there is light, exactly that
    // difference has to show on the wall.
    play("corridor2End", {{"endRoomTopFloorPuzzle-buttonsSet", true}, {"endRoomTopFloorPuzzle-button8Pressed", 1}},
         {"ladder", "jarGlow", "nightLight"});
    follow("endRoom");
    EXPECT_TRUE(isHeard("genericDoorOpen"));
    EXPECT_EQ(follow("topFloor"), "endRoom");
    EXPECT_EQ(message(), Language_GetString("Description_EndRoom_NeedLadder"));
    useItem("ladder", "brackets");
    EXPECT_FALSE(holds("ladder"));
    ASSERT_EQ(follow("topFloor"), "endRoomTopFloor");

    EXPECT_EQ(follow("puzzle"), "endRoomTopFloor");
    EXPECT_EQ(message(), Language_GetString("Description_EndRoom_TooDark"));
    // Stone 8 is pressed in the saved flags, but it stays hidden until the jar gives light.
    EXPECT_FALSE(isShown("button8"));
    useItem("nightLight", "poster");
    EXPECT_EQ(message(), "I can't see anywhere to plug it in.");

    useItem("jarGlow", "poster");
    EXPECT_FALSE(holds("jarGlow"));
    EXPECT_TRUE(isShown("light") && isShown("button8") && !isShown("button4"));
    // The same item on the same poster now gets another answer, because the room is no longer
    // dark.
    useItem("nightLight", "poster");
    EXPECT_EQ(message(), "There isn't anywhere to plug it in.");
    EXPECT_TRUE(holds("nightLight"));
    goBack();
    EXPECT_TRUE(isShown("lit"));
    // The door is heard on coming in from the corridor, not on climbing down from the top floor.
    EXPECT_FALSE(isHeard("genericDoorOpen"));
}

TEST_F(Corridor2Test, ExchangingTheBrothersPatternsOpensTheHatchOnce) {
    play("endRoomBottomFloorPuzzle", litTopFloor);
    solveBrothers(*this);
    for (const char* item : {"largeWeight", "woodenPiece5"}) {
        dismissMessage();
        tap(item);
        EXPECT_TRUE(holds(item));
    }

    // The first step back ends at the hatch and the second at the wall with the stones. Both have
    // to show the opened box.
    goBack();
    EXPECT_TRUE(isShown("boxOpen") && !isShown("door"));
    goBack();
    EXPECT_TRUE(isShown("boxOpen")) << "the wall shows the box as the hatch left it";
    // Presses on a wall that has already been solved must not send the player to the hatch again.
    // The wait leaves time for such a jump.
    tap("button");
    tap("button");
    pilot->wait(1000);
    EXPECT_EQ(sceneName(), "endRoomTopFloorPuzzle");
    ASSERT_EQ(goBack(), "endRoomTopFloor");
    EXPECT_TRUE(isShown("boxOpen"));
    ASSERT_EQ(goBack(), "endRoom");
    EXPECT_TRUE(isShown("hatchOpen") && isShown("boxOpen"));
}

TEST_F(Corridor2Test, TheViewsFromAfarShowTheStonesAsTheirCloseUpsLeftThem) {
    play("endRoom", litTopFloor);
    EXPECT_TRUE(Game_GetCurrentScene()->getElements("endRoomBottomFloorArrow").empty())
        << "the corner is a closer look, not a way out";
    const auto seenFromAfar = [&] {
        std::string seen;
        // From afar the number is part of the element's name, as in stone3, while the close-up
        // numbers elements that share the name button.
        for (int stone = 1; stone <= 12; ++stone)
            seen += isShown("stone" + std::to_string(stone)) ? '1' : '0';
        return seen;
    };
    std::string start;
    for (const int stone : Scene_GetData("bottomFloorValues").list<int>())
        start += stone == 1 ? '1' : '0';
    EXPECT_EQ(seenFromAfar(), start);
    const auto upper = Scene_GetData("topFloorValues").list<int>();
    // These three stones of the top wall are checked from endRoom. Stone 4 is entry 3 of the list.
    for (const int stone : {4, 8, 12})
        EXPECT_EQ(isShown("button" + std::to_string(stone)), upper.at(stone - 1) == 1) << "top wall, stone " << stone;

    follow("stones");
    tap("button", 1);
    tap("button", 2);
    const std::string touched = pattern("button", 12);
    // Without a real change the comparisons below would also pass for views that ignore the
    // presses.
    ASSERT_NE(touched, start);
    for (const char* view : {"endRoom", "endRoomBottomFloor"}) {
        goTo(view);
        EXPECT_EQ(seenFromAfar(), touched) << view;
    }
}

TEST_F(Corridor2Test, OneWallAloneOpensNothingAndLeavingAtOnceLosesNothing) {
    play("endRoomTopFloorPuzzle", litTopFloor);
    // Gives the top wall the pattern that the bottom wall started with. That is one half of the
    // exchange, so after the wait the scene must be unchanged.
    copyStartingPattern(*this, "bottom");
    pilot->wait(1000);
    ASSERT_EQ(sceneName(), "endRoomTopFloorPuzzle");
    follow("hatch");
    tap("background");
    EXPECT_EQ(message(), Language_GetString("Description_EndRoom_BottomFloor_BrotherPuzzle_Riddle"));
    EXPECT_FALSE(isShown("boxOpen"));

    goTo("endRoomBottomFloorPuzzle");
    copyStartingPattern(*this, "top");
    // Leaves without any wait after the last stone, before the game can lead to the hatch itself.
    // The solution must still count when the player walks there.
    ASSERT_EQ(goBack(), "endRoom");
    follow("topFloor");
    follow("puzzle");
    follow("hatch");
    // Measured before the wait, as the door is moving by the end of it. It has to finish exactly
    // one door height away from here.
    const Bounds closed = element("door").getBounds();
    pilot->wait(4600);
    EXPECT_NEAR(element("door").getBounds().centre().y, closed.centre().y - closed.height(), 0.5);
    EXPECT_TRUE(Game_GetFlag("endRoomTopFloor-hatchUnlocked"));
}

TEST_F(Corridor2Test, TheResetStoneRestoresAWallAndExplainsItselfOnce) {
    constexpr int resetStone = 13;
    play("endRoomBottomFloorPuzzle", litTopFloor);
    // Thirteen digits, so the look of the reset stone itself is compared as well as the twelve
    // stones of the pattern.
    const std::string start = pattern("button", resetStone);
    tap("button", 1);
    tap("button", 2);
    ASSERT_NE(pattern("button", resetStone), start);
    tap("button", resetStone);
    EXPECT_EQ(pattern("button", resetStone), start);
    EXPECT_EQ(message(), Language_GetString("Description_EndRoom_BrotherPuzzle_ResetButton"));

    dismissMessage();
    // Goes to the other wall, which shows that the explanation is given once for both and not once
    // for each.
    goTo("endRoomTopFloorPuzzle");
    tap("button", resetStone);
    EXPECT_EQ(message(), "");
}

} // namespace
} // namespace game::test
