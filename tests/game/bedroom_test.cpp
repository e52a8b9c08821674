/*
 * Plays the bedroom and its close-ups, the bed, the drawers, the vent, the animal box, the letter
 * rings and the radio. Each test starts through enter, which passes through the main room first,
 * and then works by taps, drags and items as a player would. Many go back a view afterwards,
 * because the room must show what was changed in the close-up. Puzzle answers come from scene data
 * or from the shared solutions, and damaged or unusual states are put in as flags.
 */
#include "game/modules.hpp"
#include "game/objects/radio.hpp"
#include "game/objects/walkie_talkie.hpp"
#include "game/solutions/bedroom.hpp"

namespace game {
namespace {

using namespace adventure::test;
using ::testing::HasSubstr;

class BedroomTest : public GameTest {
protected:
    /// With the radio playing and nothing for the walkie-talkie to say.
    void enter(const std::string& scene, const std::vector<std::string>& items = {}, Json flags = Json::object()) {
        launch(modules());
        // These two flags win over the caller's own, so a test cannot ask for the opening cutscene
        // through enter.
        flags.update({{"mainRoom-initialCutsceneSeen", true}, {"mainRoom-broadcastHeard", true}});
        play("mainRoom", flags, items);
        goTo(scene);
    }

    // A failed ASSERT_EQ ends only this helper; the calling test runs on, so later failures may
    // merely follow from the wrong scene.
    void walk(const std::string& pressed, const std::string& scene) {
        tap(pressed);
        settle();
        ASSERT_EQ(sceneName(), scene);
    }

    void back() {
        pressHudButton("back");
        settle();
    }

    // Being shown is not enough: some pictures stay in place with a low alpha so that they still
    // take touches, as the shut drawer and the removed ladder do.
    bool isSeen(const std::string& name, int n = 1) const {
        return isShown(name, n) && element(name, n).getVisual()->alpha > 0.5;
    }

    bool says(const std::string& key) const { return message() == Language_GetString(key); }
    // Returns the raw value, since a test may have stored something that is no number.
    static Value letterOf(int ring) { return Scene_GetFlag(fmt::format("ring{}RotationIndex", ring)); }
};

TEST_F(BedroomTest, TheBrickOnlyComesOutByTheNightLight) {
    enter("bedroomBed", {"nightLight"});
    tap("looseBrick");
    EXPECT_EQ(message(), "") << "in the dark a press on the brick does nothing";
    EXPECT_FALSE(Scene_GetFlag("brickRemoved"));
    tap("background");
    EXPECT_TRUE(says("Description_Bedroom_Dark"));
    tap("plug");
    EXPECT_TRUE(says("Description_PlugSocket"));

    solutions::emptyTheHoleInTheWall(*this);
    EXPECT_FALSE(Inventory_HasItem("nightLight"));
    EXPECT_TRUE(Inventory_HasItem("crowbar"));
    EXPECT_TRUE(Inventory_HasItem("advertLeft"));
    walk("looseBrick", "bedroomBedHole");
    // With the night light in and the radio playing, the room must use its lit pictures and none
    // of the dark or silent ones.
    goTo("bedroom");
    for (const char* lit : {"backLight", "brickLight", "ladderLight", "brickLightLadder", "radioOnLight"})
        EXPECT_TRUE(isSeen(lit)) << lit;
    for (const char* dark : {"ladder", "radioOn", "radioOff", "radioOffLight"})
        EXPECT_FALSE(isSeen(dark)) << dark;
}

TEST_F(BedroomTest, UnpluggingHidesWhatIsStillInTheHole) {
    enter("bedroomBed", {}, {{"bedroomBed-lightInserted", true}, {"bedroomBed-brickRemoved", true}});
    // The crowbar goes and the advert stays, so plugging the light in again must bring back the
    // advert alone.
    tap("crowbar");
    EXPECT_FALSE(isShown("brickDark"));
    tap("plug");
    EXPECT_FALSE(isShown("advert"));
    EXPECT_FALSE(isShown("backLight"));
    EXPECT_TRUE(isShown("brickDark")) << "the brick stays out in the dark";
    useItem("nightLight", "plug");
    EXPECT_TRUE(isShown("advert"));
    EXPECT_FALSE(isShown("crowbar"));
    EXPECT_FALSE(isShown("brickDark"));
}

class LadderTest : public BedroomTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LadderTest, TheWrenchTakesItFromBothViews) {
    enter(GetParam(), {"wrench", "sponge"});
    // Kept as a point, because both items are aimed at the same spot. The sponge goes first to
    // show that a wrong item leaves the ladder where it is.
    const Point ladder = element("ladder").getPosition();
    useItem("sponge", ladder);
    EXPECT_TRUE(isSeen("ladder"));
    useItem("wrench", ladder);
    EXPECT_TRUE(says("Item_Ladder_OnPickup"));
    EXPECT_TRUE(Inventory_HasItem("ladder"));
    EXPECT_FALSE(Inventory_HasItem("wrench"));
    EXPECT_FALSE(isSeen("ladder"));

    goTo("bedroom");
    EXPECT_FALSE(isSeen("ladder"));
    walk("ladderLight", "bedroomBed");
    EXPECT_FALSE(isSeen("ladder"));
    tap("ladder");
    EXPECT_TRUE(says("Description_Bedroom_Ladder")) << "where it stood keeps its remark";
}

INSTANTIATE_TEST_SUITE_P(Bedroom, LadderTest, ::testing::Values("bedroom", "bedroomBed"));

TEST_F(BedroomTest, ThePoemCompletesTheBook) {
    enter("bedroomBed", {"poem"});
    walk("book", "bedroomBedBook");
    tap("background");
    EXPECT_TRUE(says("Description_Bedroom_Book_Incomplete"));
    useItem("poem", "background");
    EXPECT_FALSE(Inventory_HasItem("poem"));
    // Leaving and returning shows that the completed book is remembered by more than the open
    // view.
    back();
    walk("book", "bedroomBedBook");
    tap("complete");
    EXPECT_TRUE(says("Description_Bedroom_Book_Complete"));
}

TEST_F(BedroomTest, TheDrawerGivesItsGaugeOnceAndIsShutOnEveryVisit) {
    enter("bedroomDrawers");
    EXPECT_FALSE(isShown("gauge"));
    tap("drawerOpen");
    tap("gauge");
    EXPECT_TRUE(Inventory_HasItem("pressureGauge"));
    back();
    walk("drawers", "bedroomDrawers");
    // Unseen but still there: the next tap lands on this same picture and opens the drawer.
    EXPECT_FALSE(isSeen("drawerOpen"));
    tap("drawerOpen");
    EXPECT_TRUE(isSeen("drawerOpen"));
    EXPECT_FALSE(isShown("gauge"));
}

TEST_F(BedroomTest, TheVentKeepsItsAdvertUntilUnscrewed) {
    enter("bedroomDrawersVent", {"screwdriver"});
    // Aims at where the advert lies while the vent still covers it, which must give a remark and
    // not the item.
    pilot->tap(element("advert").getPosition());
    EXPECT_TRUE(says("Description_Bedroom_BehindVent"));
    EXPECT_FALSE(Inventory_HasItem("advertRight"));
    solutions::emptyTheVent(*this);
    EXPECT_TRUE(Inventory_HasItem("advertRight"));
    back();
    EXPECT_TRUE(isShown("ventOpen"));
    EXPECT_FALSE(isShown("advert"));
    back();
    EXPECT_TRUE(isShown("ventOpen")) << "the room shows the vent as the drawers do";
}

TEST_F(BedroomTest, FromTheDrawersTheScrewdriverMustMeetTheVent) {
    enter("bedroomDrawers", {"screwdriver"});
    // Using the screwdriver anywhere in the view is not enough; it has to land on the vent itself.
    useItem("screwdriver", "radio");
    EXPECT_FALSE(isShown("ventOpen"));
    useItem("screwdriver", "vent");
    EXPECT_TRUE(isShown("advert"));
    walk("vent", "bedroomDrawersVent");
    EXPECT_FALSE(isShown("vent"));
}

TEST_F(BedroomTest, TheAnimalBoxRefusesAWrongEntryWholeAndThenOpens) {
    enter("bedroom");
    EXPECT_FALSE(isShown("animalBoxOpen"));
    walk("animalBox", "bedroomAnimalBox");
    const auto code = Scene_GetData("requiredCode").list<int>();
    // An entry is five pulls long. The wrong pull and the five of the code make six: the first
    // five are refused together, and the last one starts a new entry. That is why only the first
    // input mark is shown below.
    tap("animal", 2);
    for (const int lever : code)
        tap("animal", lever);
    pilot->wait(1000);
    EXPECT_FALSE(Scene_GetFlag("boxOpen")) << "the code must not count across a wrong entry";
    EXPECT_FALSE(isShown("tryAgain")) << "the next lever cancels the sign";
    EXPECT_TRUE(isShown("input", 1));
    EXPECT_FALSE(isShown("input", 2));

    // One pull is already entered, so four more fill the entry of five and bring up the sign.
    for (int pull = 0; pull < 4; ++pull)
        tap("animal", 2);
    pilot->wait(550);
    EXPECT_TRUE(isShown("tryAgain"));
    EXPECT_FALSE(isShown("input", 1));
    waitUntil([&] { return !isShown("tryAgain"); }, 3000);

    solutions::solveAnimalBox(*this);
    // The box opens with a message on the walkie-talkie. Waiting for it to rise and then to sink
    // keeps the next taps from falling into it, and the later visit checks that it does not come
    // again.
    waitUntil([] { return findWalkieTalkie()->isRaised(); });
    waitUntil([&] { return !findWalkieTalkie()->isRaised() && isShown("hud/back"); });
    pilot->wait(2000);
    for (const char* toy : {"alien", "woodenPiece4"}) {
        tap(toy);
        EXPECT_TRUE(Inventory_HasItem(toy));
    }
    back();
    EXPECT_TRUE(isShown("animalBoxOpen")) << "the room shows the lid up";
    walk("animalBoxOpen", "bedroomAnimalBoxOpen");
    pilot->wait(3000);
    EXPECT_FALSE(findWalkieTalkie()->isRaised());
    back();
    const Bounds box = element("animalBoxOpen").getBounds();
    const Bounds chest = element("drawers").getBounds();
    // Halfway between the box's left edge and the chest's right edge, and between the box's top
    // and the chest's bottom, which is where the two pictures overlap.
    pilot->tap({(box.xMin + chest.xMax) / 2, (box.yMin + chest.yMax) / 2});
    settle();
    EXPECT_EQ(sceneName(), "bedroomDrawers") << "the open box's picture leaves the chest its edge";
}

TEST_F(BedroomTest, ALeverCountsWhereverTheFingerLifts) {
    enter("bedroomAnimalBox");
    const Point lever = element("animal", 3).getPosition();
    // The press only gives the remark. The lever is entered on lifting, even 120 to the right and
    // 110 above where it was pressed.
    pilot->down(lever);
    EXPECT_TRUE(says("Description_Bedroom_Animal_Owl"));
    pilot->move({lever.x + 120, lever.y - 110});
    EXPECT_FALSE(isShown("input"));
    pilot->up({lever.x + 120, lever.y - 110});
    EXPECT_TRUE(isShown("input"));
}

TEST_F(BedroomTest, TheRingsOpenTheBoxOnlyOnTheWholeWord) {
    enter("bedroomTopBunkFar");
    EXPECT_FALSE(isShown("boxOpen"));
    walk("letterPuzzle", "bedroomTopBunkLetterPuzzle");
    pilot->wait(100);
    // The fourth ring is turned first and must keep W, index 10, while the others are set. Four
    // chosen letters that are not the word must leave the box locked.
    for (const auto& [ring, letter] : {std::pair{4, "W"}, {1, "K"}, {2, "E"}, {3, "R"}})
        solutions::turnRing(*this, ring, letter);
    EXPECT_EQ(letterOf(4), Json(10));
    EXPECT_FALSE(Scene_GetFlag("boxUnlocked"));

    solutions::solveLetterRings(*this);
    settle();
    for (const char* item : {"phoneBox", "woodenPiece2"}) {
        tap(item);
        EXPECT_TRUE(Inventory_HasItem(item));
    }
    back();
    EXPECT_TRUE(isShown("boxOpen"));
    walk("letterPuzzle", "bedroomTopBunkLetterPuzzleOpen");
}

TEST_F(BedroomTest, ARingStepsWhenTappedAndSkipsItsOwnNumberWhenDragged) {
    const std::string ring = "bedroomTopBunkLetterPuzzle-ring";
    // Found or not, the word leaves the rings free to turn.
    enter("bedroomTopBunkLetterPuzzle", {},
          {{ring + "1RotationIndex", 10},
           {ring + "2RotationIndex", 11},
           {ring + "3RotationIndex", "K"},
           {"bedroomTopBunkLetterPuzzle-boxUnlocked", true}});
    pilot->wait(100);
    // The stored 11 lies past the last letter and "K" is no number. Both rings must come up with
    // an index from 1 to 10.
    for (const int damaged : {2, 3})
        EXPECT_THAT(letterOf(damaged).valueOr(0), ::testing::AllOf(::testing::Ge(1), ::testing::Le(10)));

    // Inside the square of the second ring's picture, but on the first ring.
    const Point centre = element("ring").getPosition();
    // 74 along both axes is about 105 from the centre, farther out than either offset suggests.
    const Point diagonal{centre.x + 74, centre.y + 74};
    // Ring 1 was stored at 10, the last index, so one step wraps round to 1.
    pilot->tap(diagonal);
    EXPECT_EQ(letterOf(1), Json(1));
    EXPECT_FALSE(isSeen("letter", 1));
    pilot->tap(diagonal);
    pilot->wait(100);
    // Ten letters share the circle, 36 degrees apart, with index 1 at 0; index 2 therefore stands
    // at 36.
    EXPECT_NEAR(element("ring").getVisual()->rotation, 36, 0.1);
    EXPECT_TRUE(isSeen("letter", 2));
    pilot->wait(1000);
    EXPECT_FALSE(isSeen("letter", 2));

    // A dragged ring points its top at the finger: 10 to the right and 100 up is atan(10/100), or
    // 5.7 degrees. The nearest index would be 1, but that is this ring's own number, so the drag
    // ends on 2.
    pilot->drag(diagonal, {centre.x + 10, centre.y - 100}, 1);
    EXPECT_NEAR(element("ring").getVisual()->rotation, 5.7, 0.1);
    EXPECT_EQ(letterOf(1), Json(2));
}

TEST_F(BedroomTest, TheSliderStaysOnItsTrackAndNamesWhatItFinds) {
    enter("bedroomRadio");
    const Point start = element("slider").getPosition();
    const Radio::Range range = findRadio()->getRange();
    // Pulled 60 past the left end and 70 down, the slider must stop at the end and keep its
    // height.
    pilot->drag(start, {range.min - 60, start.y + 70});
    EXPECT_EQ(element("slider").getPosition(), (Point{range.min, start.y}));
    EXPECT_TRUE(says("Description_Bedroom_Radio_Scanning"));

    solutions::tuneRadio(*this, true, 0.2);
    EXPECT_THAT(message(), HasSubstr(Language_GetString("Radio_Station_News").value() + "\n"));
    const Point tuned = element("slider").getPosition();
    tap("power");
    EXPECT_FALSE(isShown("on") || isShown("fm") || isShown("amOff"));
    back();
    EXPECT_TRUE(isShown("radioOff-FM") && isShown("slider"));
    EXPECT_FALSE(isShown("radioLit"));
    walk("radio", "bedroomRadio");
    EXPECT_EQ(element("slider").getPosition(), tuned);

    // A stored position off the track is not clamped to the nearest end; the slider returns to
    // where it started.
    Scene_SetFlag("sliderPosition", -500);
    back();
    walk("radio", "bedroomRadio");
    EXPECT_EQ(element("slider").getPosition(), start);
}

TEST_F(BedroomTest, TheDrawersShowTheSliderWhereThePanelLeftIt) {
    enter("bedroomDrawers", {}, {{"bedroom-radioSliderPlaced", true}});
    const double travel = Scene_GetData("sliderTravel").valueOr(0.0);
    // Both pictures are measured before the panel is touched, as the later checks compare shifts
    // from these places.
    const double lit = element("sliderLit").getPosition().x;
    const double unlit = element("slider").getPosition().x;
    walk("radio", "bedroomRadio");
    const Point start = element("slider").getPosition();
    pilot->drag(start, {start.x - 120, start.y});
    const double moved = element("slider").getPosition().x - start.x;
    back();
    EXPECT_TRUE(isShown("sliderLit"));
    // The data's travel scales a shift on the panel to one on the drawers. For a drag of 120 to
    // the left to pass 30 here, travel must be above 0.25.
    EXPECT_LT(moved * travel, -30) << "a shift the player can see";
    EXPECT_NEAR(element("sliderLit").getPosition().x, lit + moved * travel, 0.01);

    walk("radio", "bedroomRadio");
    tap("power");
    back();
    EXPECT_TRUE(isShown("slider"));
    EXPECT_NEAR(element("slider").getPosition().x, unlit + moved * travel, 0.01);
}

TEST_F(BedroomTest, TheGridSquareIsOnlyBroadcastToWhoeverHasSeenTheWindow) {
    enter("bedroomRadio", {}, {{"mainRoom-outsideHeard", true}});
    solutions::tuneRadio(*this, true, 0.37);
    // The same tuning is done twice, and only the visit to the window in between may change what
    // is heard.
    EXPECT_TRUE(says("Description_Bedroom_Radio_Scanning"));
    goTo("stairsDoorWindow");
    goTo("bedroomRadio");
    solutions::tuneRadio(*this, true, 0.37);
    EXPECT_THAT(message(), HasSubstr("D3"));
}

TEST_F(BedroomTest, AWindowWipedInTheDoorsViewIsNotACloserLook) {
    enter("stairsDoor", {"wetSponge"}, {{"mainRoom-outsideHeard", true}});
    useItem("wetSponge", "window");
    goTo("bedroomRadio");
    solutions::tuneRadio(*this, true, 0.37);
    EXPECT_TRUE(says("Description_Bedroom_Radio_Scanning")) << "the writing is read in the window's close-up";
    goTo("stairsDoorWindow");
    // Tuning directly, without entering the radio's view, must leave the broadcast silent even
    // though the window has now been seen.
    findRadio()->tune();
    EXPECT_EQ(Scene_GetFlag("coordinatesVolume", "bedroomRadio"), 0) << "until the panel is opened again";
}

} // namespace
} // namespace game
