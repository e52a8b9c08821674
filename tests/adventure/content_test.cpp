/*
 * Launches the sampler game with altered data files and checks, through the manager callbacks, the
 * warnings and the drawn pixels, what the engine makes of them. Where a test changes the data, it
 * writes to its own sampler first, then calls launchSampler, then usually play, so that the launch
 * reads the new files. The expected names, sizes and colours come from the sampler's content, so a
 * change to that content can change the results here.
 */
#include "adventure/game_state.hpp"
#include "adventure/managers/assets/callbacks.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/colour/callbacks.hpp"
#include "adventure/managers/display/callbacks.hpp"
#include "adventure/managers/puzzle/callbacks.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "platform/physics/physics.hpp"
#include "support/game_session.hpp"
#include "support/pixels.hpp"
#include "support/recording_plugins.hpp"

namespace adventure::test {
namespace {

using namespace ::testing;
using Content = GameTest;

const std::string gameData = "game/content/data/game.dat";

TEST_F(Content, ABranchBringsItsOwnSettingsAliasesTextsAndPuzzles) {
    launchSampler();
    EXPECT_EQ(Scene_GetSceneVerboseName("hall"), "Hall");
    // The branch changes within the running game, without a second launch, so the values below
    // must be looked up afresh and not kept from the start.
    Branch_Set("annex");
    EXPECT_EQ(Game_GetName(), "Sampler Annex");
    EXPECT_EQ(Scene_GetSceneFromAlias("cellar"), "gallery");
    // The alias now belongs to the gallery. The default branch's entry for the same name is gone,
    // not merged in.
    EXPECT_EQ(Scene_GetAlias("house/cellar"), std::nullopt);
    EXPECT_EQ(Language_GetString("Scene_Hall"), "Porch");
    EXPECT_EQ(Language_GetString("Item_Key_Name"), "Key");
    // A key without a text comes back as itself, whereas asking for a named language that lacks
    // the text gives nullopt.
    EXPECT_EQ(Language_GetString("Unheard_Of"), "Unheard_Of");
    EXPECT_EQ(Language_GetString("Scene_Hall", "de"), std::nullopt);
    EXPECT_THAT(Game_GetPuzzles(), SizeIs(2));

    // Without an argument the default branch returns, and with it the one puzzle in place of the
    // annex's two.
    Branch_Set();
    EXPECT_EQ(Game_GetName(), "Sampler");
    EXPECT_EQ(Scene_GetSceneFromAlias("cellar"), "house/cellar");
    EXPECT_THAT(Game_GetPuzzles(), SizeIs(1));
}

TEST_F(Content, AMalformedFileIsNamedInTheLogAndCountsAsEmpty) {
    const std::vector<std::string> broken{"game/config", gameData, "game/content/data/scenes.dat",
                                          "game/content/text/en.language", "game/content/layouts/gallery/scene.layout"};
    // Three kinds of damage: valid JSON of the wrong shape, an object whose members have the wrong
    // types, and text that does not parse.
    for (const char* text : {"[[7]]", R"({"default": 7, "frontEnd": [], "hud": "x"})", "{ broken"}) {
        // The five files are broken together, so the launch has to manage without usable settings,
        // scenes, texts or layout at once.
        for (const std::string& file : broken)
            files::writeAt(ownSampler() / file, text);
        launchSampler();
        play("gallery");
        EXPECT_THAT(Game_GetCurrentScene()->getElements(), IsEmpty());
    }
    // Checked after the three rounds, so this shows that each file was named at some point, not
    // which text caused it.
    for (const std::string& file : broken)
        EXPECT_THAT(warnings, Contains(HasSubstr(file)));
}

TEST_F(Content, APuzzleIsCompleteWhenItsLastStepIs) {
    launchSampler();
    play("hall", {{"hall-unlocked", 1}}, {"key"});
    const Puzzle& puzzle = *Game_GetPuzzle(1);
    EXPECT_EQ(puzzle.getTotalCompletedSteps(), 1) << "a flag of 1 is not true";
    // Steps count from 1, so 0 is out of range. The default branch holds a single puzzle, so 9 is
    // unknown, and both answer false instead of failing.
    EXPECT_FALSE(Puzzle_IsComplete(1) || puzzle.isStepComplete(0) || puzzle.isStepComplete(4) || Puzzle_IsComplete(9));
    // The visit raises the count from 1 to 2 and completes the puzzle, although the flag is still
    // the number 1: completion does not need the earlier steps.
    goTo("cellar");
    EXPECT_TRUE(Puzzle_IsComplete(1));
    EXPECT_EQ(puzzle.getTotalCompletedSteps(), 2);
    EXPECT_EQ(Game_GetFlag("Puzzle_Cellar_Completed"), true);
}

TEST_F(Content, AStepOfAnUnknownTypeOrWithAListWhereOneNameBelongsIsNeverDone) {
    // Steps 2 to 4 differ in how they name the hall: a list under "name" fails, while a single
    // name, or a list under "names", is met. An item's "id" may be a list too.
    patchSampler("game/content/data/puzzles.dat", Json::parse(R"({"default": [{"id": 1, "name": "Hall", "steps": [
        {"type": "riddle"}, {"type": "scene", "name": ["hall"]}, {"type": "scene", "name": "hall"},
        {"type": "scene", "names": ["hall"]}, {"type": "item", "id": ["key"]}]}]})"));
    launchSampler();
    play("hall", {}, {"key"});
    const Puzzle& puzzle = *Game_GetPuzzle(1);
    EXPECT_EQ(puzzle.getStepType(1), "riddle");
    EXPECT_EQ(puzzle.getStepType(6), std::nullopt);
    std::vector<bool> done;
    for (int step = 1; step <= puzzle.getTotalSteps(); ++step)
        done.push_back(puzzle.isStepComplete(step));
    EXPECT_THAT(done, ElementsAre(false, false, true, true, true));
}

TEST_F(Content, GameObjectsHearTheGameAndAreReplacedWithTheBranch) {
    // Writes the hooks it receives into the test's diary. Each entry begins with the name in the
    // object's record, which tells whether it was built for the default branch (Tib) or for the
    // annex (Mog).
    struct Diarist : GameObject {
        Diarist(const Json& record, std::vector<std::string>& pages) : GameObject(record), diary(pages) {}
        void note(const std::string& what) { diary.push_back(params["name"].valueOr("") + " " + what); }
        void onSceneActivate(const std::string& alias) override { note(alias); }
        // Changing the branch here removes the very object whose hook is running. The note that
        // follows still reads params, so the object must outlive its own onDestroy until this hook
        // returns.
        void onGamePause() override {
            Branch_Set("annex");
            note("still here");
        }
        void onDestroy() override { note("destroyed"); }
        // A reference, so the vector has to outlive the objects. The test resets the game before
        // the diary goes out of scope.
        std::vector<std::string>& diary;
    };
    std::vector<std::string> diary;
    patchSampler(
        "game/content/data/gameObjects.dat",
        Json::parse(R"({"default": {"cat": {"name": "Tib"}, "unknown": {}}, "annex": {"cat": {"name": "Mog"}}})"));
    // Just "cat" has a factory. The record named "unknown" therefore leaves no trace in the diary.
    launchSampler(
        {.gameObjects = {{"cat", [&](const Json& record) { return std::make_unique<Diarist>(record, diary); }}}});
    play();
    diary.clear();
    goTo("house/cellar");
    Game_ShowMainMenu();
    game.reset();
    // The scene is reported by its alias, "cellar". The menu then pauses the game, and Tib is
    // destroyed before its pause hook ends. Mog, built for the annex, hears of the menu scene and
    // is destroyed with the game.
    EXPECT_THAT(diary,
                ElementsAre("Tib cellar", "Tib destroyed", "Tib still here", "Mog packSelection", "Mog destroyed"));
}

TEST_F(Content, FiltersBrightnessAndPhysicsComeFromTheConfiguration) {
    patchSampler("game/content/data/assets.dat", {{"filters", {"swap"}}});
    // Gravity is given for x alone, so y has to keep its default of 9.8. The white background is
    // the reference for the brightness measured below.
    patchSampler(gameData, Json::parse(R"({"default": {
        "filters": {"global": {"name": "filter.swap"}}, "physics": {"gravity": {"x": 2}},
        "displayDefaults": {"background": [1, 1, 1]}}})"));
    const Json swap{{"name", "swap"}, {"fragment", "vec4 effect(vec2 uv) { return texture(source, uv).bgra; }"}};
    launchSampler({.filters = {{"swap", swap}}});
    play("gallery");
    // The filter exchanges the red and blue channels, so the red sign, (1, 0, 0), is drawn as (0,
    // 0, 1).
    EXPECT_THAT(pixelAt(element("sign").getPosition()), IsColour(Colour_GetColourFromName("BLUE").value()));
    EXPECT_EQ(physics::getGravity().x, 2);
    EXPECT_NEAR(physics::getGravity().y, 9.8, 1e-6);

    // The room, the HUD and the environment each take a quarter of the light.
    Display_SetBrightness(0);
    pilot->frames(1);
    // White is unchanged by the filter, so three layers that each let 0.75 through leave about
    // 0.42 of the red.
    EXPECT_NEAR(pixelAt({280, 20}).red, std::pow(0.75, 3), 0.02);
}

TEST_F(Content, DisplayDefaultsFillInWhatALayoutLeavesOut) {
    patchSampler(gameData, Json::parse(R"({"default": {"displayDefaults":
        {"fillColor": [0, 1, 0], "strokeColor": [0, 0, 1], "anchorX": 0, "anchorY": 1}}})"));
    // The anchors 0 and 1 put the plain square's lower left corner on the centre, so it reaches 40
    // to the right and 40 up. The circle overrides anchorX but still takes anchorY, which puts its
    // middle at (-80, -20).
    patchSampler("game/content/layouts/gallery/scene.layout", Json::parse(R"([
        {"name": "plain", "visual": {"type": "shape", "width": 40, "height": 40, "strokeWidth": 8}},
        {"name": "own", "visual": {"type": "shape", "x": -80, "radius": 20, "anchorX": 0.5, "fillColour": [1, 0, 0]}},
        {"name": "sign", "visual": {"type": "image", "x": 80, "path": "sign.png"}}])"));
    launchSampler();
    play("gallery");
    const Point centre = display::contentCentre();
    EXPECT_THAT(pixelAt(centre + Point{20, -20}), IsColour({0, 1, 0}));
    // One unit inside the upper edge, where the stroke of width 8 covers the fill.
    EXPECT_THAT(pixelAt(centre + Point{20, -39}), IsColour({0, 0, 1}));
    EXPECT_THAT(pixelAt(centre + Point{-90, -20}), IsColour({1, 0, 0}));
    // The default fill must not tint a picture: the sign stays red.
    EXPECT_THAT(pixelAt(element("sign").getBounds().centre()), IsColour(Colour_GetColourFromName("red").value()));

    // The flash takes the default fill colour as well, hence green at a spot away from the shapes.
    Game_FlashCurrentScene(500, 500);
    EXPECT_THAT(pixelAt({100, 300}), IsColour({0, 1, 0}));
}

TEST_F(Content, APictureIsNotDecodedUntilItShows) {
    // The damage lies in the middle of the file, so only decoding comes upon it.
    std::string png = Bitmap(20, 20).encodePng();
    // Skips the four letters of the chunk's type and overwrites eight bytes of compressed data.
    // The header before it, which holds the picture's size, stays readable.
    png.replace(png.find("IDAT") + 4, 8, 8, 'x');
    files::writeAt(ownSampler() / "game/content/layouts/gallery/rotten.png", png);
    // Three ways of not showing: inside a hidden group, with an alpha of 0, and hidden itself.
    patchSampler("game/content/layouts/gallery/scene.layout", Json::parse(R"([
        {"name": "drawer", "visual": {"type": "group", "isVisible": false}},
        {"visual": {"type": "image", "path": "rotten.png", "group": "drawer"}},
        {"visual": {"type": "image", "path": "rotten.png", "alpha": 0}},
        {"name": "hidden", "visual": {"type": "image", "path": "rotten.png", "isVisible": false}}])"));
    launchSampler();
    play("gallery");
    // Called for the drawing it brings about; the colour is not used. Without it, the missing
    // warning would prove nothing.
    pixelAt(display::contentCentre());
    EXPECT_THAT(warnings, Not(Contains(HasSubstr("rotten.png"))));

    element("hidden").show();
    pixelAt(display::contentCentre());
    EXPECT_THAT(warnings, Contains(HasSubstr("rotten.png")));
}

TEST_F(Content, AForcedSuffixChoosesTheFileAndScalesItBack) {
    patchSampler(gameData, {{"default", {{"display", {{"forcedSuffix", "@2x"}}}}}});
    // Twice the size at which the sign is to appear: 200 by 60 pixels, scaled back by the 2 in the
    // suffix, give 100 by 30.
    files::writeAt(ownSampler() / "game/content/layouts/gallery/sign@2x.png", Bitmap(200, 60).encodePng());
    launchSampler();
    play("gallery");
    EXPECT_EQ(element("sign").getBounds().size(), (Size{100, 30}));
    EXPECT_EQ(Assets_GetCachedSize("game/content/layouts/gallery/sign@2x.png"), (Size{200, 60}))
        << "the cache holds the file's own size";
}

TEST_F(Content, StoreLinksAndPopUpsSuitTheDevice) {
    patchSampler("game/config", Json::parse(R"({"build": {
        "appIDs": {"ios": "11", "apple": "22", "google": "org.sampler", "amazon": "B33"},
        "links": {"website": "https://site.test/", "desktopStore": "https://shop.test/", "hosts": {"apple": "a.test"}}}})"));
    // The desktop store serves macOS alone; Windows and the television fall back to the website.
    // The iPad's link takes the "ios" id before the "apple" one, and its host from the settings.
    for (const auto& [device, link] : {std::pair{"macos", "https://shop.test/"},
                                       {"windows", "https://site.test/"},
                                       {"tv", "https://site.test/"},
                                       {"ipad", "https://a.test/app/id11"},
                                       {"android", "https://google.example/store/apps/details?id=org.sampler"},
                                       {"kindle", "https://amazon.example/dp/B33"}}) {
        launchSampler({}, {.device = device});
        EXPECT_EQ(System_GetAppStoreLink(), link);
    }

    // The last launch of the loop is still running, so these requests come from a Kindle and the
    // package name is the Amazon id.
    RecordingPlugins plugins;
    System_RequestAppRating();
    System_RequestAppStore();
    // With the social popup unavailable, the last two calls leave one popup between them, the
    // tweet's own, which makes three in all.
    plugins.unavailablePopups = {Popup::Social};
    System_PostFacebookStatus("Out!");
    System_SendTweet("Out!");
    ASSERT_THAT(plugins.popups, SizeIs(3));
    EXPECT_EQ(plugins.popups[0].options.iOSAppId, "11");
    EXPECT_EQ(plugins.popups[1].options.iOSAppId, "22");
    EXPECT_EQ(plugins.popups[1].options.androidAppPackageName, "B33");
    EXPECT_EQ(plugins.popups[2].popup, Popup::Twitter);
}

TEST_F(Content, AnAlertIsTranslatedAndBearsTheGamesName) {
    launchSampler();
    // An empty title is replaced by the game's name. "Plain" has no text of its own and passes
    // through unchanged.
    System_ShowAlert({}, "Description_Clock", {"Scene_Hall", "Plain"});
    const Alert alert = native::openAlert().value();
    EXPECT_EQ(alert.title, "Sampler");
    EXPECT_EQ(alert.message, "It has stopped.");
    EXPECT_THAT(alert.buttons, ElementsAre("Hall", "Plain"));
}

TEST_F(Content, TheStateListsWhatThePlayerHasBeforeThem) {
    launchSampler();
    play("hall", {}, {"key"});
    tap("clock");
    const Json state = describeGameState();
    EXPECT_EQ(state["scene"], "hall");
    EXPECT_EQ(state["overlays"], Json::array({"environment", "hud"}));
    EXPECT_EQ(state["items"], Json::array({"key"}));
    EXPECT_EQ(state["message"], "It has stopped.");
    // A held item stays in the list of elements, marked as not visible, so the indices do not
    // shift when it is taken.
    EXPECT_EQ(state["elements"][4], Json::parse(R"({"scene": "hall", "name": "key", "type": "shape", "visible": false,
                                                    "text": null, "x": 284.5, "y": 160, "width": 50, "height": 50})"));
}

} // namespace
} // namespace adventure::test
