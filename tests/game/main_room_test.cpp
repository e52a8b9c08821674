/*
 * Tests the main room and the views reached from it: the box of wooden pieces, the night light,
 * the telephone and the television. Most cases make a near miss first, check that nothing opened,
 * and then let a solution helper finish. Numbers and dial positions are read from the scene data
 * while that scene is current, so the player must be there before the data is asked for.
 */
#include "game/modules.hpp"
#include "game/solutions/main_room.hpp"
#include "support/pixels.hpp"
#include "support/sound.hpp"

namespace game::test {
namespace {

using namespace platform::test;

class MainRoomTest : public adventure::test::GameTest {
protected:
    MainRoomTest() { launch(modules()); }

    /// With the conversations that start by themselves here already heard.
    void enter(const std::string& scene, Json flags = Json::object(), const std::vector<std::string>& items = {}) {
        // These two are merged last, so they win over the same flags from a caller. Without them a
        // conversation could start in the middle of a test.
        flags.update({{"mainRoom-initialCutsceneSeen", true}, {"mainRoom-calendarJokeHeard", true}});
        play(scene, flags, items);
    }

    // Tells what is carried now, so it turns false again when an item is used up.
    static bool holds(const std::string& id) { return std::ranges::count(Inventory_GetItems(), id, &Item::id) > 0; }

    /// Whether the middle of the television's screen changes from one frame of static to the next.
    bool isSnowing(const std::string& screen) {
        const Point middle = element(screen).getPosition();
        // A set keeps equal shades once, so a still picture leaves one entry and a single change
        // leaves two. The four looks are 110 ms apart and span about a third of a second.
        std::set<double> shades;
        for (int frame = 0; frame < 4; ++frame) {
            shades.insert(pixelAt(middle).green);
            pilot->wait(110);
        }
        return shades.size() > 1;
    }
};

TEST_F(MainRoomTest, EveryViewIsReachedByATouchAndLeftByTheBackButton) {
    enter("mainRoom");
    // Each row holds the scene to start in, the element to touch and the scene it must lead to.
    // The back button must then return to the first, not to whatever was visited before it.
    const std::vector<std::array<std::string, 3>> ways{
        {"mainRoom", "mainRoomLeft", "mainRoomLeft"},
        {"mainRoomLeft", "calendar", "mainRoomLeftCalendar"},
        {"mainRoom", "symbol", "mainRoomSymbol"},
        {"mainRoom", "tv", "mainRoomTV"},
        {"mainRoom", "phone", "mainRoomPhone"},
        {"mainRoomPhone", "telephone", "mainRoomPhoneDial"},
        {"mainRoom", "coffeeTable", "mainRoomCoffeeTable"},
        {"mainRoomCoffeeTable", "book", "mainRoomCoffeeTableBook"},
        {"mainRoomCoffeeTable", "woodenBox", "mainRoomWoodenBox"},
        {"mainRoom", "kitchen", "kitchen"},
        {"kitchen", "blueNote", "kitchenBlueNote"},
        {"kitchen", "pipeClue", "kitchenPipeClue"},
        {"kitchen", "fruit", "kitchenFruit"},
        {"kitchen", "sink", "kitchenSink"},
        {"kitchenMicrowave", "sticker", "kitchenMicrowaveSticker"},
    };
    for (const auto& [from, touched, to] : ways) {
        goTo(from);
        tap(touched);
        settle();
        EXPECT_EQ(sceneName(), to);
        tap("hud/back");
        settle();
        EXPECT_EQ(sceneName(), from);
    }
}

TEST_F(MainRoomTest, TheLastWoodenPieceOpensTheBoxFromEitherView) {
    enter("mainRoomWoodenBox", {{"mainRoomWoodenBox-piece1Placed", true}, {"mainRoomWoodenBox-piece2Placed", true}},
          {"woodenPiece3", "woodenPiece4", "woodenPiece5", "wrench"});
    // The wrench must be refused and kept. Piece 4 makes three of five, hence the two points still
    // missing in the message.
    useItem("wrench", "background");
    useItem("woodenPiece4", "background");
    tap("background");
    EXPECT_EQ(message(), "The star is still 2 points short.");
    EXPECT_TRUE(isShown("piece4"));
    EXPECT_FALSE(isShown("piece3"));

    goTo("mainRoomCoffeeTable");
    // The book beside the box must not take the piece. On the box it goes in as the fourth, which
    // is not enough, so the view stays at the table.
    useItem("woodenPiece3", "book");
    EXPECT_TRUE(holds("woodenPiece3"));
    useItem("woodenPiece3", "woodenBox");
    pilot->wait(1000);
    ASSERT_EQ(sceneName(), "mainRoomCoffeeTable");
    // The fifth piece completes the star and moves the player to the box's own view, where the key
    // lies.
    useItem("woodenPiece5", "woodenBox");
    waitUntil([&] { return sceneName() == "mainRoomWoodenBox"; }, 1000);
    settle();
    tap("key");
    EXPECT_TRUE(holds("starKey"));
    EXPECT_TRUE(holds("wrench"));

    goTo("mainRoom");
    EXPECT_TRUE(isShown("boxComplete"));
    goTo("mainRoomCoffeeTable");
    EXPECT_TRUE(isShown("piece5")) << "the table shows the five pieces in place";
    goTo("mainRoomWoodenBox");
    EXPECT_TRUE(isShown("open"));
    EXPECT_FALSE(isShown("key"));
}

TEST_F(MainRoomTest, TheJoinedPiecesGoInAtOnce) {
    enter("mainRoomWoodenBox", Json::object(), {"woodenPieces"});
    EXPECT_FALSE(isShown("key"));
    solveWoodenBox(*this);
    EXPECT_TRUE(isShown("key"));
    EXPECT_FALSE(holds("woodenPieces"));
}

TEST_F(MainRoomTest, TheNightLightComesOutAndGoesBack) {
    enter("mainRoomPhone");
    tap("plug");
    EXPECT_TRUE(holds("nightLight"));
    EXPECT_FALSE(isShown("backLight"));
    tap("magnifyDark");
    EXPECT_TRUE(holds("magnifyingGlass"));
    goTo("mainRoom");
    EXPECT_FALSE(isShown("light"));

    goTo("mainRoomPhone");
    // Putting the light back must not bring back the magnifying glass, which has already been
    // taken.
    useItem("nightLight", "plug");
    EXPECT_FALSE(holds("nightLight"));
    EXPECT_FALSE(isShown("backDark"));
    EXPECT_FALSE(isShown("magnifyLight"));
    goTo("mainRoom");
    EXPECT_TRUE(isShown("light"));
}

TEST_F(MainRoomTest, OnlyTheAdvertsNumberDialledToTheStopOpensTheDrawer) {
    enter("mainRoomPhone", Json::object(), {"advert"});
    tap("drawer");
    EXPECT_FALSE(isShown("drawerLight"));

    goTo("mainRoomPhoneDial");
    const std::string number = Scene_GetData("requiredNumber").valueOr("");
    // All digits but the last are dialled properly, and the last is turned to 10 short of the
    // stop, so it must not count. A 0 then comes before the last digit, which keeps the right
    // number from being completed by the digits that did count.
    dialNumber(*this, number.substr(0, number.size() - 1));
    turnPhoneDial(*this, number.back() - '0', Scene_GetData("lockRotation").valueOr(0.0) - 10);
    dialNumber(*this, "0" + number.substr(number.size() - 1));
    pilot->wait(1000);
    ASSERT_EQ(sceneName(), "mainRoomPhoneDial");

    solveTelephone(*this);
    tap("keyLight");
    EXPECT_TRUE(holds("key"));
    EXPECT_FALSE(holds("advert"));

    // Leaving the view closes the drawer. It stays unlocked, so a touch opens it without another
    // call, and the key is gone.
    goTo("mainRoom");
    goTo("mainRoomPhone");
    EXPECT_FALSE(isShown("drawerLight"));
    tap("drawer");
    EXPECT_TRUE(isShown("drawerLight"));
    EXPECT_FALSE(isShown("keyLight"));
}

TEST_F(MainRoomTest, TheAdvertsHintIsDoneOnceItsNumberHasOpenedTheDrawerUnmended) {
    enter("mainRoomPhoneDial", Json::object(), {"advertLeft", "advertRight"});
    // The iterator is used again after the call has been made, so the list of puzzles has to stay
    // where it is in between.
    const auto advert = std::ranges::find(Game_GetPuzzles(), "advert", &Puzzle::getName);
    ASSERT_NE(advert, Game_GetPuzzles().end());
    // The puzzle's last step is asked for by its total number of steps, so the check still fits if
    // steps are added.
    EXPECT_FALSE(advert->isStepComplete(advert->getTotalSteps()));
    solveTelephone(*this);
    tap("keyLight");
    EXPECT_TRUE(advert->isStepComplete(advert->getTotalSteps()));
}

TEST_F(MainRoomTest, AWobbleInTheZeroDialsNothingAndTheRequestLineIsAnswered) {
    enter("mainRoomPhoneDial");
    const std::string number = Scene_GetData("radioNumber").valueOr("");
    dialNumber(*this, number.substr(0, 1));
    const Point zero = pointOn(element("digit"));
    // A drag of 6 points is too short to dial. If it did count, a 0 would stand after the first
    // digit and the line would not answer.
    pilot->drag(zero, zero + Point{6, 0});
    pilot->wait(1000);
    dialNumber(*this, number.substr(1));
    waitUntil([&] { return !message().empty(); }, 6000);
    // The request line's number gives a reply but must not count as the call that solves the
    // telephone.
    EXPECT_FALSE(Scene_GetFlag("phoneComplete"));
}

TEST_F(MainRoomTest, TheTelevisionNeedsItsMissingDialAndAllFourPositions) {
    // One saved position is out of range and the other is text. Both must come back as 1.
    enter("mainRoomTV", {{"mainRoomTV-dial1Rotation", 40}, {"mainRoomTV-dial2Rotation", "loud"}},
          {"dial", "screwdriver"});
    EXPECT_EQ(Scene_GetFlag("dial1Rotation"), Json(1));
    EXPECT_EQ(Scene_GetFlag("dial2Rotation"), Json(1));
    // The fourth dial is missing, so the touch goes to its position. It gives the message and must
    // leave the saved position at 1.
    pilot->tap(element("dial", 4).getPosition());
    EXPECT_EQ(message(), Language_GetString("Description_MainRoom_TV_MissingDial"));
    EXPECT_EQ(Scene_GetFlag("dial4Rotation"), Json(1));
    // An item that the set has no use for closes the inventory in silence, and goes on to nothing beneath.
    useItem("screwdriver", "missingDial");
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(Inventory_IsOpen());
    EXPECT_TRUE(holds("screwdriver") && isShown("missingDial"));
    useItem("dial", "missingDial");

    tap("onButton");
    const auto required = Scene_GetData("requiredSequence").list<int>();
    for (int dial = 1; dial <= 4; ++dial)
        tuneTelevision(*this, dial, dial == 1 ? 12 : required.at(dial - 1));
    EXPECT_TRUE(isShown("contrast"));
    EXPECT_FALSE(isShown("channel"));
    pilot->wait(600);
    ASSERT_FALSE(isShown("clue"));

    // The press switches the set off again, because solveTelevision() starts from a set that is
    // off, here as in the next test.
    tap("onButton");
    solveTelevision(*this);
    EXPECT_TRUE(isShown("clue"));
    // Once solved, the dials are fixed: a touch must leave the first at its required position.
    tap("dial", 1);
    EXPECT_EQ(Scene_GetFlag("dial1Rotation"), Json(required.at(0)));
    goTo("mainRoom");
    EXPECT_TRUE(isShown("tvClue"));
    EXPECT_TRUE(isShown("dial"));
}

TEST_F(MainRoomTest, StaticIsSeenAndHeardOnlyWhileTheSetIsOnAndUntuned) {
    // Picture and sound are checked together, after a wait long enough for the sound of the last
    // scene to end. Exactly one loop must play, so a second copy started on top would fail as
    // well.
    const auto expectStatic = [&](const std::string& screen, const std::string& noise, bool expected) {
        SCOPED_TRACE(sceneName());
        pilot->wait(2500);
        EXPECT_EQ(isSnowing(screen), expected);
        EXPECT_EQ(std::ranges::count(playingSounds(), noise + "Loop1"), expected ? 1 : 0);
    };
    // The dial is already in its place, so the set can be solved later without the item.
    enter("mainRoom", {{"mainRoomTV-dialReplaced", true}});
    expectStatic("static", "tvStaticQuiet", false);
    goTo("mainRoomTV");
    tap("onButton");
    expectStatic("screen", "tvStatic", true);
    goTo("mainRoom");
    expectStatic("static", "tvStaticQuiet", true);

    goTo("mainRoomTV");
    tap("onButton");
    expectStatic("screen", "tvStatic", false);
    solveTelevision(*this);
    goTo("mainRoom");
    expectStatic("static", "tvStaticQuiet", false);
}

} // namespace
} // namespace game::test
