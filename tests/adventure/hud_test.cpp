/*
 * Plays a sample game and checks what the HUD overlay shows and how it reacts, judged by visible
 * elements, pixels, sounds, scene changes and elapsed time. A test that needs other settings
 * patches the game's data first and then calls enter, which launches the game with the cellar's
 * script and plays a scene. After that it calls the HUD's functions or drives the pilot like a
 * player. The outcome is read through shown, timeUntil or the flags that the script leaves behind.
 */
#include "adventure/hud/hud.hpp"
#include "platform/display/text.hpp"
#include "support/game_session.hpp"
#include "support/pixels.hpp"
#include "support/sound.hpp"

namespace adventure::test {
namespace {

using namespace ::testing;
using Names = std::vector<std::string>;

// The handlers leave scene flags, so a test can tell that a press reached the script. The back
// handler answers true, which lets a test show that the button goes back all the same.
struct Cellar : SceneScript {
    void onSkipPuzzle() override { setFlag("skipped"); }
    bool onBackButtonPress() override {
        setFlag("left");
        return true;
    }
};

class HudTest : public GameTest {
protected:
    // Launches anew at each call, so a test can run it in a loop to give every case its own start.
    void enter(const std::string& scene, const Json& flags = {}) {
        launchSampler({.scripts = {{sceneScriptPath("house/cellar"), script<Cellar>()}}});
        play(scene, flags);
    }

    /// The names of the HUD's elements that show after the next frame.
    std::set<std::string> shown() {
        // A frame is run first so that changes just made reach the elements' visibility. The set
        // is sorted by name, which is why tests can list expected names alphabetically with
        // ElementsAre.
        pilot->frames(1);
        std::set<std::string> names;
        for (const Element* part : Game_GetOverlayScene("hud")->getElements()) {
            if (part->isVisible())
                names.insert(part->getName());
        }
        return names;
    }

    double timeUntil(const std::function<bool()>& condition) {
        const double start = Clock::now();
        waitUntil(condition);
        return Clock::now() - start;
    }
};

TEST_F(HudTest, BeforeTheGameIsEnteredItsOperationsDoNothing) {
    launchSampler();
    // Visual is a handle that turns false once its object is gone, so this const copy shows
    // whether the refused message disposed of its icon.
    const Visual icon = Inventory_GetItemIcon("key");
    Hud_CreateMessage("Hello", 0, icon);
    Hud_SetTextSpeed(1);
    EXPECT_FALSE(Hud_HasActiveMessage());
    EXPECT_FALSE(icon) << "the icon must not be left on the screen";
    EXPECT_EQ(Hud_GetTextSpeed(), std::nullopt);
    EXPECT_FALSE(Game_GetFlag("hud-textSpeed"));
}

TEST_F(HudTest, AMessageLastsItsTimeTimesTheTextSpeedPlusTheAdditionalTime) {
    patchSampler("game/config", {{"hud", {{"textAdditionalTime", 1000}}}});
    // A message that is fading still counts as active, so a fade would lengthen the times measured
    // below.
    patchSampler("game/content/data/hud.dat", {{"default", {{"message", {{"fadeTime", nullptr}}}}}});
    enter("hall");
    // The last number is time x speed + 1000. With no speed chosen the factor is 2: 1000 x 2 +
    // 1000 = 3000. The second row sets 0.5, which holds for the rows after it, so their order
    // matters: 1000 x 0.5 + 1000 = 1500, the usual 3000 gives 2500, and 5000 gives 3500.
    const std::pair<platform::Action, double> cases[] = {
        {[] { Hud_CreateMessage("Slow until a speed is chosen", 1000); }, 3000},
        {[] { Hud_SetTextSpeed(0.5), Hud_CreateMessage("Fast", 1000); }, 1500},
        {[] { Hud_ShowElementDescription("The usual time"); }, 2500},
        {[] {
             Hud_ShowElementDescription({{"text", "Its own time"}, {"time", 5000}});
         },
         3500},
    };
    for (const auto& [show, lasts] : cases) {
        show();
        SCOPED_TRACE(message());
        EXPECT_NEAR(timeUntil([] { return !Hud_HasActiveMessage(); }), lasts, 2 * frameTime);
    }
}

TEST_F(HudTest, OnlyATimeOutOrATouchReportsAMessageAsRemoved) {
    enter("hall");
    int removed = 0;
    const auto say = [&](double time) { Hud_CreateMessage("Description_Clock", time, {}, [&] { ++removed; }); };

    say(100);
    // Replaces the first message without a report. A time of 0 sets no limit, so this one outlasts
    // the ten seconds below.
    say(0);
    // Empty text is ignored and leaves the clock's message up.
    Hud_CreateMessage("", 1);
    pilot->wait(10'000);
    EXPECT_EQ(message(), "It has stopped.");
    // Removal by a call, and the change of scene after it, end a message without a report, so the
    // count is still 0.
    Hud_RemoveCurrentMessage();
    say(100);
    goTo("cellar");
    pilot->wait(1000);
    EXPECT_EQ(removed, 0);

    say(0);
    dismissMessage();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(Hud_HasActiveMessage());

    // The report comes when the time runs out, before the fade has finished. The touch during the
    // fade must not add a second one.
    say(100);
    waitUntil([&] { return removed == 2; });
    EXPECT_TRUE(Hud_HasActiveMessage()) << "it is still fading";
    dismissMessage();
    EXPECT_EQ(removed, 2);
}

TEST_F(HudTest, TheBarTakesItsScenesColourAndKeepsTextAndIconApartOnTheScreen) {
    const Json colours = {{"default", {1, 0, 0, 1}}, {"scenes", {{"cellar", {0, 1, 0, 1}}}}};
    patchSampler("game/content/data/hud.dat", {{"default", {{"message", {{"backColour", colours}}}}}});
    enter("hall");
    for (const bool onRight : {false, true}) {
        const Visual icon = Inventory_GetItemIcon("key");
        Hud_CreateMessage(std::string(300, 'm'), 0, {icon, onRight});
        const Bounds box = icon->contentBounds();
        // The union equals the screen just when the icon's box lies wholly inside it.
        EXPECT_EQ(display::contentBounds().united(box), display::contentBounds());
        for (const Visual& part : icon->parent()->children())
            EXPECT_FALSE(part.as<TextObject>() && part->contentBounds().overlaps(box));
    }
    EXPECT_THAT(pixelAt({3, 3}), IsColour({1, 0, 0}));
    goTo("cellar");
    Hud_CreateMessage("Damp.");
    EXPECT_THAT(pixelAt({3, 3}), IsColour({0, 1, 0}));
}

TEST_F(HudTest, ButtonsFollowTheStateOfTheGame) {
    const struct {
        const char* state;
        platform::Action bringAbout;
        Names buttons;
    } cases[] = {
        {"at rest", [] {}, {"home", "settings", "hints", "back", "inventory", "camera"}},
        {"message", [] { Hud_CreateMessage("Hm."); }, {"back", "inventory", "camera"}},
        {"inventory", Inventory_Open, {"home", "settings", "hints"}},
        {"conversation",
         [] { Game_SetFlag("dialogue-conversationActive", true); },
         {"home", "settings", "skipDialogue"}},
        {"no camera", Hud_DisableCamera, {"home", "settings", "hints", "back", "inventory"}},
        {"no hints", Game_DisableHintAccess, {"home", "settings", "back", "inventory", "camera"}},
        {"a scene to the left",
         [] { Game_SetLeftSceneName("hall"); },
         {"home", "settings", "hints", "back", "inventory", "camera", "left"}},
        {"hidden", [] { Hud_HideAllButtons(true); }, {}},
        {"front end", [] { Game_IsInFrontEnd(true); }, {}},
    };
    // The inventory row below lists no back button because of this setting.
    patchSampler("game/config", {{"hud", {{"hideBackButtonOnInventoryOpen", true}}}});
    for (const auto& [state, bringAbout, buttons] : cases) {
        // The cellar is used because it has a back button, which the hall lacks. The flags are
        // given outright so that what one row disables does not carry over into the next.
        enter("cellar",
              {{"game-easyHintAccess", true}, {"hud-cameraDisabled", false}, {"game-hintAccessDiabled", false}});
        bringAbout();
        EXPECT_THAT(shown(), UnorderedElementsAreArray(buttons)) << state;
    }
}

TEST_F(HudTest, TooltipsComeOneAfterAnother) {
    enter("hall");
    // Each flag is set in turn and stays set, so the order is part of the test. The first one
    // shows nothing yet: the combine tooltip it allows waits until the album has been closed, at
    // the end of the chain.
    const std::pair<const char*, Names> chain[] = {
        {"CanNowShowCombineTooltip", {}}, {"EnableHudTooltips", {"inventory-tooltip"}},
        {"InventoryFirstOpened", {}},     {"InventoryFirstClosed", {"camera-tooltip"}},
        {"CameraFirstUsed", {}},          {"FirstPhotoTaken", {"photoAlbum-tooltip"}},
        {"PhotoAlbumFirstOpened", {}},    {"PhotoAlbumFirstClosed", {"combine-tooltip"}},
    };
    const auto tooltips = [this] {
        auto names = shown();
        std::erase_if(names, [](const std::string& name) { return !name.ends_with("-tooltip"); });
        return names;
    };
    for (const auto& [flag, expected] : chain) {
        Game_SetFlag(flag, true);
        EXPECT_THAT(tooltips(), ElementsAreArray(expected)) << flag;
    }
    // Opening and closing the real inventory, with the whole chain behind it, must leave no
    // tooltip up.
    pressHudButton("inventory");
    closeInventory();
    EXPECT_THAT(tooltips(), IsEmpty());
}

TEST_F(HudTest, ButtonsActUnlessTheyAreDeactivated) {
    // The tone has to outlast the change of scene, since the playing sounds are read after it.
    writeTone(ownSampler() / "game/content/sounds/hudBack.wav", 2000);
    patchSampler("game/content/data/sounds.dat", {{"default", {{"hudBack", "hudBack.wav"}}}});
    enter("cellar");
    Hud_ShowButton("skipPuzzle");
    pressHudButton("skipPuzzle");
    EXPECT_TRUE(Scene_GetFlag("skipped"));

    Hud_DeactivateButton("back");
    pressHudButton("back");
    EXPECT_EQ(sceneName(), "cellar");
    EXPECT_THAT(playingSounds(), IsEmpty());

    Hud_ActivateButton("back");
    pressHudButton("back");
    // The scene is named because the hall is current by now, while the flag belongs to the cellar.
    EXPECT_TRUE(Scene_GetFlag("left", "cellar"));
    EXPECT_EQ(sceneName(), "hall") << "unlike the key, the button goes back even when the script answers";
    EXPECT_THAT(playingSounds(), ElementsAre("hudBack"));

    pressHudButton("home");
    EXPECT_EQ(sceneName(), "packSelection");
}

TEST_F(HudTest, NavigationButtonsFadeAndAHideCancelsEveryPendingShow) {
    enter("cellar");
    const Visual back = element("hud/back").getVisual();
    Hud_FadeOutNavigationButtons({}, 300);
    // The fade ends at 0.01 rather than 0. The fade back in takes 200 and 100 together, hence 300
    // again.
    EXPECT_NEAR(timeUntil([&] { return back->alpha == 0.01; }), 300, 2 * frameTime);
    Hud_FadeInNavigationButtons(200, 100);
    EXPECT_NEAR(timeUntil([&] { return back->alpha == 1; }), 300, 2 * frameTime);

    // The show is still pending when the HUD is destroyed, so this checks that destruction cancels
    // it.
    Hud_Hide();
    Hud_Show();
    Game::get().getHud()->destroy();
    pilot->wait(100);
    EXPECT_FALSE(back->isShown()) << "a destroyed HUD shows itself no more";
    // Two shows are pending and one hide follows. If it cancelled just the latest, the other would
    // bring the buttons back during the wait.
    Hud_Show();
    Hud_Show();
    Hud_Hide();
    pilot->wait(200);
    EXPECT_FALSE(back->isShown());
}

TEST_F(HudTest, CinematicModeBlocksTheSceneUntilItsBarsHaveGone) {
    enter("hall");
    // Taken once, so that the blocked tap and the later successful one hit the same place.
    const Point stairs = pointOn(element("stairs"));
    const auto barDepth = [this] { return element("hud/blackBar").getBounds().yMax; };
    Hud_StartCinematic(1000);
    pilot->wait(500);
    // A second start halfway through the first must not begin again: the bar keeps its 16 instead
    // of returning to the edge.
    Hud_StartCinematic(1000);
    EXPECT_NEAR(barDepth(), 16, 2);
    pilot->wait(600);
    EXPECT_THAT(pixelAt({100, 310}), IsColour(colours::black));

    Hud_StopCinematic(1000);
    // The bars are still sliding out, so the blocker swallows this tap and the scene stays.
    pilot->tap(stairs);
    EXPECT_EQ(sceneName(), "hall");
    EXPECT_THAT(shown(), ElementsAre("blackBar", "sceneBlocker"));
    pilot->wait(1000);
    EXPECT_THAT(shown(), ElementsAre("camera", "home", "inventory", "settings"));
    pilot->tap(stairs);
    EXPECT_EQ(sceneName(), "cellar");
}

TEST_F(HudTest, AMessageInCinematicModeKeepsItsOwnPanel) {
    patchSampler("game/content/data/hud.dat",
                 {{"default", {{"message", {{"backColour", {{"default", {1, 0, 0, 0.5}}}}}}}}});
    enter("hall");
    // The panel must reach below the black bar, or the sampled point would miss it. The same text
    // is shown both times to give panels of the same size.
    const std::string subtitle = "A subtitle long enough to need three lines at this size, as the cut-scenes' longer "
                                 "lines will do now and then, and a little more for good measure, and more";
    Hud_StartCinematic();
    Hud_CreateMessage(subtitle);
    pilot->wait(500);
    // At the left edge, clear of the text, where the panel hangs below the bar.
    const Point belowBar{3, element("hud/blackBar").getBounds().yMax + 2};
    const Colour inCinematic = pixelAt(belowBar);
    Hud_StopCinematic();
    Hud_CreateMessage(subtitle);
    pilot->wait(100);
    EXPECT_THAT(inCinematic, IsColour(pixelAt(belowBar), 0.01)) << "the panel is not made opaque under the bars";
}

TEST_F(HudTest, AnInterruptedCinematicLeavesNothingBehind) {
    enter("hall", {{"game-sceneTransitionsDisabled", true}});
    Hud_StartCinematic();
    // The wait below runs past the 500 of this stop, so a stop left running would have taken the
    // bars away by then.
    Hud_StopCinematic(500);
    Hud_StartCinematic();
    pilot->wait(600);
    EXPECT_THAT(shown(), Contains("blackBar")) << "the earlier stop must not end the later start";

    // The scene changes while the bars are still leaving. The new scene must get its buttons and
    // no blocker.
    Hud_StopCinematic(500);
    goTo("cellar");
    EXPECT_THAT(shown(), AllOf(Contains("home"), Not(Contains("sceneBlocker"))));

    // The same must hold when the escape key and a new play come while the cinematic is on.
    Hud_StartCinematic();
    pilot->key("escape");
    play();
    EXPECT_THAT(shown(), AllOf(Contains("home"), Not(Contains("sceneBlocker"))));
}

} // namespace
} // namespace adventure::test
