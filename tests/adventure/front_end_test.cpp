/*
 * Plays through the screens around the game, from the splash screen to menus, hints, options and
 * save slots, by pressing their controls and checking scene names, texts, flags and stored files.
 * Configuration and layouts are patched before the launch, after which a test opens a screen
 * directly or walks there. Screens answer with slides and fades, so the helpers wait after an
 * input, and some tests leave that wait out to catch a second input during the movement. In the
 * two-button alerts answer 1 declines and answer 2 agrees. Several tests restart or load a slot to
 * prove that a choice was stored.
 */
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "platform/host/desktop.hpp"
#include "platform/host/device.hpp"
#include "platform/native/system.hpp"
#include "platform/widgets/switch.hpp"
#include "support/fake_site.hpp"
#include "support/game_screens.hpp"
#include "support/pixels.hpp"
#include "support/recording_plugins.hpp"
#include "support/save_server.hpp"

namespace adventure::test {
namespace {

using namespace ::testing;
using Names = std::vector<std::string>;

// Searches depth first and gives the first control with this id, or an empty Visual if there is
// none. It dereferences its argument, so that must hold an object. The helpers below use the
// result unchecked, so they need an id that is on the stage.
Visual findControl(const Visual& within, const std::string& id) {
    if (const auto control = dynamic_cast<const Control*>(&*within); control && control->id == id)
        return within;
    if (const auto group = within.as<GroupObject>()) {
        for (const Visual& member : group->children()) {
            if (Visual found = findControl(member, id))
                return found;
        }
    }
    return {};
}

class FrontEnd : public GameTest {
protected:
    // The tests call this ahead of the launch, and the argument has to be valid JSON because
    // Json::parse throws otherwise.
    void configure(const std::string& frontEnd) { patchSampler("game/config", {{"frontEnd", Json::parse(frontEnd)}}); }
    // Takes both carousels out of the front end, for tests in which loading a slot or going back
    // should not pass through them.
    void withoutPacks() { configure(R"({"layouts": {"packSelection": null, "branchSelection": null}})"); }
    // One local port serves as save server, sign-up server and connection probe, so stopping that
    // server cuts off all three.
    void connectTo(int port) {
        const std::string address = fmt::format("http://127.0.0.1:{}/", port);
        patchSampler("game/config",
                     {{"network", {{"saveServer", address}, {"signupServer", address}, {"probePort", port}}}});
    }

    /// Launches with slot 1 loaded, as the start-up screens leave it.
    void startAt(const std::string& screen, Options options = {}) {
        launchSampler({}, std::move(options));
        Game_Load(1);
        openScreen(*this, screen);
    }

    void press(const std::string& name, int n = 1) { pressAndWait(*this, name, n); }
    // The pause outlasts the slide or change of screen that the key starts; a test that wants to
    // interrupt it calls pilot->key itself.
    void key(const std::string& name) {
        pilot->key(name);
        pilot->wait(600);
    }
    // Starts 20 to the right of the centre, so a travel of -51 ends 31 to its left. The sign gives
    // the direction and the path stays level.
    void swipe(double travel) {
        pilot->drag(display::contentCentre() + Point{20, 0}, display::contentCentre() + Point{20 + travel, 0});
        pilot->wait(600);
    }
    void waitForGame() {
        waitUntil([] { return Game_IsActive(); }, 2000);
        settle();
    }

    std::string text(const std::string& name) const { return element(name).getText(); }
    // Controls inside widgets are looked up by their own id from the stage down, unlike elements,
    // which go by name.
    static Bounds boundsOfControl(const std::string& id) { return findControl(display::stage(), id)->contentBounds(); }
    static bool isOn(const std::string& id) { return findControl(display::stage(), id).as<SwitchObject>()->isOn(); }
    void flip(const std::string& id) { pilot->tap(boundsOfControl(id).centre()); }
    // Pulls from the middle of the track to 20 beyond its left end, so the slider reaches its
    // lowest value and not merely one near it.
    void slideToZero(const std::string& id) {
        const Bounds track = boundsOfControl(id);
        pilot->drag(track.centre(), {track.xMin - 20, track.centre().y});
    }

    /// Waits for an alert, dismisses it and gives its title.
    std::string takeAlert() {
        runUntil(*pilot, [&] { return pilot->alert().has_value(); });
        // If no alert came, the title is empty and the caller's comparison fails, where reading
        // the missing alert would be undefined.
        std::string title = pilot->alert().value_or(Alert{}).title;
        pilot->answer(1);
        pilot->wait(600);
        return title;
    }

    // Leaves out the HUD and the environment, which belong to the game, so that an empty list
    // means that nothing lies over the screen.
    static Names panes() {
        Names names;
        for (const Scene* overlay : Game_GetAllOverlayScenes()) {
            if (overlay->getName() != "hud" && overlay->getName() != "environment")
                names.push_back(overlay->getName());
        }
        return names;
    }
};

TEST_F(FrontEnd, TheStartUpChainFollowsTheConfiguration) {
    struct Road {
        bool watermark, warning, question, hasSave;
        Names screens;
        double time;
    };
    // The splash screen takes 4500, a watermark or warning screen 4400 more, and the passage into
    // the hall another 1000. The first road thus arrives at 4500 + 8800 + 1000 = 14300.
    const std::vector<Road> roads{
        {true, true, true, false, {"watermarkScreen", "warningScreen", "hall"}, 4500 + 2 * 4400 + 1000},
        {true, false, true, false, {"watermarkScreen", "hall"}, 4500 + 4400 + 1000},
        {false, true, true, true, {"warningScreen", "tapToContinue"}, 4500 + 4400},
        {false, false, true, true, {"tapToContinue"}, 4500},
        {false, false, true, false, {"playedBeforePopup"}, 4500},
        {false, false, false, false, {"tapToContinue"}, 4500},
    };
    for (const Road& road : roads) {
        GameSession session;
        // A null layout removes the question from the chain; the last check shows that an answer
        // is then present without asking.
        const Json layouts{{"playedBeforePopup", road.question ? Json("-") : Json()}};
        session.patchSampler(
            "game/config",
            {{"frontEnd", {{"hasWatermark", road.watermark}, {"hasWarning", road.warning}, {"layouts", layouts}}}});
        session.launchSampler();
        // Saved while the splash screen is still up and never loaded, which is why the slot index
        // stays 0 on these roads.
        if (road.hasSave)
            Game_GetSaveSlot(2)->save();
        Names seen;
        double arrival = 0;
        // The frames must outlast the longest road, or its last screens would be missing from the
        // list.
        for (int frame = 0; frame < 1000; ++frame) {
            session.pilot->frames(1);
            // Only changes are noted. The splash screen is the assumed start and therefore never
            // enters the list, and arrival keeps the time of the latest change.
            if (session.sceneName() != (seen.empty() ? "splashScreen" : seen.back())) {
                seen.push_back(session.sceneName());
                arrival = Clock::now();
            }
        }
        EXPECT_EQ(seen, road.screens);
        EXPECT_NEAR(arrival, road.time, 150) << road.screens.back();
        EXPECT_EQ(Game_GetSaveSlotIndex(), road.hasSave ? 0 : 1);
        EXPECT_EQ(Game_HasPlayerPlayedAMirrowGameBefore().has_value(), !road.question);
    }
}

TEST_F(FrontEnd, OnlyAFileThatNamesAPlayersSlotIsFollowed) {
    // The fade is so long that the splash screen's own hand-over would come first.
    configure(R"({"transitionTime": 5000})");
    // Whole numbers from 1 to 8 are followed, even with a line break behind them. Zero, 9, a
    // fraction, a huge number, a letter and an empty file are treated as no slot.
    for (const auto& [content, slot] :
         {std::pair{"3\n", 3}, {"8", 8}, {"0", 0}, {"9", 0}, {"2.5", 0}, {"1e99", 0}, {"x", 0}, {"", 0}}) {
        SCOPED_TRACE(content);
        launchSampler();
        Game_GetSaveSlot(1)->save();
        Utils::writeFile("slot.dat", content);
        restart();
        pilot->wait(6200);
        EXPECT_EQ(sceneName(), slot ? "hall" : "watermarkScreen");
        EXPECT_EQ(Game_GetSaveSlotIndex(), slot);
        // Once a slot has been followed, there must be no last save slot on offer as well.
        EXPECT_TRUE(!slot || !Game_GetLastSaveSlot());

        // The second file is read later, on leaving the tapToContinue screen, and there a useless
        // content leads to slot 1 instead of none.
        Utils::writeFile("saveslot", content);
        openScreen(*this, "tapToContinue");
        pilot->key("space");
        EXPECT_EQ(sceneName(), "packSelection");
        EXPECT_EQ(Game_GetSaveSlotIndex(), slot ? slot : 1);
    }
}

TEST_F(FrontEnd, TheLanguageChosenOnTheFirstRunOutlastsAReset) {
    startAt("languageSelection");
    EXPECT_FALSE(isShown("highlight"));
    tap("language", 2);
    waitForGame();
    // The reset clears the game's state, so the language must also be kept somewhere outside it.
    Game_Reset();
    EXPECT_EQ(Language_GetCurrent(), "de");
}

TEST_F(FrontEnd, AnUnknownLanguageGivesWayToTheInitialOne) {
    launchSampler();
    Game_Load(2);
    Language_SetCurrent("xx");
    Game_Save(true);
    // The unknown language sits both in this file and in the save of slot 2. The restart tests the
    // first and loading the slot tests the second.
    Utils::writeFile("language", "xx");
    restart();
    EXPECT_EQ(Language_GetCurrent(), "en");
    Game_Load(2);
    EXPECT_EQ(Language_GetCurrent(), "en");
}

TEST_F(FrontEnd, ANewPlayersAnswersAreKept) {
    launchSampler();
    openScreen(*this, "tapToContinue");
    press("back");
    ASSERT_EQ(sceneName(), "brightness");
    slideToZero("brightness");
    press("accept");
    EXPECT_EQ(sceneName(), "mainMenu");
    EXPECT_EQ(Game_GetFlag("display-brightness", 1), 0);

    openScreen(*this, "playedBeforePopup");
    key("back");
    // Going back is not an answer: the value stays empty, which differs from the false that "no"
    // stores.
    EXPECT_EQ(Game_HasPlayerPlayedAMirrowGameBefore(), std::nullopt);
    tap("no");
    waitForGame();
    EXPECT_EQ(Game_HasPlayerPlayedAMirrowGameBefore(), false);
}

TEST_F(FrontEnd, EveryBuiltInScreenIsWholeAndStillInBothLanguages) {
    launchSampler({}, {.width = 960, .height = 640});
    for (const char* language : {"en", "de"}) {
        Language_SetCurrent(language);
        for (const char* screen : {"tapToContinue", "playedBeforePopup", "brightness", "mainMenu", "saveImportPopup",
                                   "credits", "otherGames", "newsletter", "signup", "hints", "options", "puzzles",
                                   "settings", "packSelection", "branchSelection"})
            EXPECT_THAT(flawsOfScreen(*this, screen), IsEmpty()) << screen << ' ' << language;
    }
}

TEST_F(FrontEnd, TheMainMenuLeadsEverywhereAndAsksBeforeItQuits) {
    startAt("mainMenu");
    EXPECT_TRUE(isShown("play") && !isShown("resume") && !isShown("rateGame"));
    for (const auto& [button, screen] : {std::pair{"loadGame", "saveSelection"},
                                         {"newsletter", "signup"},
                                         {"hints", "hints"},
                                         {"options", "options"}}) {
        press(button);
        EXPECT_EQ(sceneName(), screen);
        // Returns to the menu whichever screen the button led to, so that the next one starts from
        // the same place.
        openScreen(*this, "mainMenu");
    }
    // From here on the hints button is pressed in vain, and the menu has to stay.
    Game_DisableHintAccess();
    press("hints");
    EXPECT_EQ(sceneName(), "mainMenu");

    tap("exitGame");
    pilot->answer(1);
    EXPECT_EQ(Device::get().exit, Device::Exit::No);
    // Lets the declined alert go before the button is tapped a second time.
    pilot->wait(600);
    tap("exitGame");
    pilot->answer(2);
    EXPECT_NE(Device::get().exit, Device::Exit::No);
    EXPECT_EQ(Game_GetFlag("game-hintAccessDiabled", 1), true);
}

TEST_F(FrontEnd, AMenuWithOneStartButtonNamesItForTheSlot) {
    patchSampler("game/content/layouts/frontEnd/mainMenu/scene.layout",
                 Json::parse(R"([{"name": "play", "visual": {"type": "button", "text": "Go on"}},
                                 {"name": "saveImage", "visual": {"type": "group"}}])"));
    startAt("mainMenu");
    // In an unplayed slot the menu replaces the layout's own text "Go on"; once the slot has been
    // played, that text stays.
    EXPECT_EQ(text("play"), "New game");
    EXPECT_EQ(element("saveImage").getBounds().width(), 0);
    fillSlot(1, "cellar", 5);
    openScreen(*this, "mainMenu");
    EXPECT_EQ(text("play"), "Go on");
    // The group was empty and had no width before; now it holds a picture as wide as the content
    // area.
    EXPECT_NEAR(element("saveImage").getBounds().width(), display::contentSize().width, 0.1);
}

TEST_F(FrontEnd, OutwardLinksSuitTheDevice) {
    struct Link {
        std::string device, screen, button;
        Names opened;
        bool marksLeaving;
    };
    // The last column tells whether the game notes that the player has left for a while. It
    // depends on the screen as well as the button: moreGames on android sets it from the main menu
    // but not from the sign-up.
    const std::vector<Link> links{
        {"macos", "mainMenu", "twitter", {"https://twitter.example/sampler"}, true},
        {"ipad", "signup", "twitter", {"https://twitter.example/sampler"}, true},
        {"macos", "packSelection", "facebook", {"https://facebook.example/sampler"}, true},
        {"macos", "mainMenu", "web", {"https://maker.example/"}, false},
        {"macos", "packSelection", "web", {"https://maker.example/news"}, false},
        {"android", "mainMenu", "moreGames", {"https://google.example/maker"}, true},
        {"android", "signup", "moreGames", {"https://google.example/maker"}, false},
        {"macos", "otherGames", "currentGames", {"https://apple.example/maker"}, true},
        {"windows", "mainMenu", "game", {"https://windows.example/sequel"}, true},
    };
    for (const Link& link : links) {
        startAt(link.screen, {.device = link.device});
        tap(link.button);
        EXPECT_EQ(SystemRequests::get().openedUrls, link.opened);
        EXPECT_EQ(Game_HaveLeftGameTemporarily(), link.marksLeaving) << link.screen << ' ' << link.button;
    }

    startAt("mainMenu", {.device = "ipad"});
    RecordingPlugins plugins;
    // An ipad shows no exit button, and the two buttons below open pop-ups instead of addresses.
    EXPECT_FALSE(isShown("exitGame"));
    tap("game");
    tap("rateGame");
    ASSERT_THAT(plugins.popups, SizeIs(2));
    EXPECT_EQ(plugins.popups[0].options.iOSAppId, "1001");
    EXPECT_EQ(plugins.popups[1].popup, Popup::RateApp);
}

TEST_F(FrontEnd, TheSaveSelectionShowsPlayedSlotsAndLoadsTheChosenOne) {
    withoutPacks();
    launchSampler();
    // This is 90062 seconds, or 25 hours, 1 minute and 2 seconds. The label reads 01:01:02, as its
    // hours begin again after a day.
    fillSlot(2, "cellar", 25 * 3600 + 62);
    fillSlot(3, "hall", 9);
    Game_Reset();
    // A box that breaks off in the middle of its JSON has to read as an empty slot and must not
    // upset the screen.
    Utils::writeFile("boxes/slot-4.box", "{\"cut short");
    Game_Load(1);
    openScreen(*this, "saveSelection");
    EXPECT_THAT(text("slotDate2"), HasSubstr(" - "));
    EXPECT_EQ(text("slotInfo2"), "01:01:02");
    // Three different cases share one look: slot 3 was saved in the hall at 9 seconds, slot 4 is
    // damaged and slot 5 was not written here.
    for (const int slot : {3, 4, 5}) {
        EXPECT_EQ(text(fmt::format("slotDate{}", slot)), "Empty");
        EXPECT_EQ(text(fmt::format("slotInfo{}", slot)), "");
    }

    tap("slot", 2);
    EXPECT_EQ(element("highlight").getPosition(), element("slot", 2).getPosition());
    // Tapping a slot only moves the highlight; the loaded slot changes with the load button.
    EXPECT_EQ(Game_GetSaveSlotIndex(), 1);
    press("load");
    tap("resume");
    waitForGame();
    EXPECT_EQ(sceneName(), "cellar");
}

TEST_F(FrontEnd, ASlotNeverPlayedKeepsThePlayersLanguage) {
    withoutPacks();
    startAt("saveSelection");
    // Chosen while slot 1 is loaded. Slot 6 has no language of its own, so loading it must not
    // fall back to English.
    Language_SetCurrent("de");
    tap("slot", 6);
    press("load");
    EXPECT_EQ(Game_GetSaveSlotIndex(), 6);
    EXPECT_EQ(text("options"), "Optionen");
    EXPECT_EQ(Utils::readFile("language"), "de");
}

TEST_F(FrontEnd, AFailedTransferSaysSoAndChangesNoSlot) {
    // Held in an optional so that the site can be shut down halfway through; until then it answers
    // every request with 404.
    std::optional<FakeSite> site(std::in_place,
                                 [](const httplib::Request&, httplib::Response& reply) { reply.status = 404; });
    connectTo(site->port());
    startAt("saveSelection");
    // The stored text of the slot is kept for the last check, which finds any change a failed
    // transfer might make.
    const OptionalText stored = Utils::readFile("boxes/slot-1.box");
    tap("export");
    EXPECT_EQ(takeAlert(), "Export failed");
    EXPECT_EQ(clipboard::text(), "");

    press("import");
    // The first press opens the pop-up and the second finds no code in it, so the pop-up has to
    // stay open.
    press("import");
    EXPECT_THAT(panes(), ElementsAre("saveImportPopup")) << "there is no code yet";
    pilot->type("WRONGCODE1");
    tap("import");
    EXPECT_EQ(takeAlert(), "Import failed");

    press("import");
    // The site vanishes while the pop-up is already open, so the import itself fails. Starting a
    // transfer afterwards is turned down earlier, with "No connection".
    site.reset();
    pilot->type("ANYCODE123");
    tap("import");
    EXPECT_EQ(takeAlert(), "Import failed");
    for (const char* button : {"import", "export"}) {
        tap(button);
        EXPECT_EQ(takeAlert(), "No connection");
    }
    EXPECT_THAT(panes(), IsEmpty());
    EXPECT_TRUE(Game_GetFlag("FrontEnd_CurrentSaveSlotIndex").isNull());
    EXPECT_EQ(Utils::readFile("boxes/slot-1.box"), stored);
}

TEST_F(FrontEnd, HintPagesWrapRoundAndMoveOneAtATime) {
    Json puzzles = Json::array();
    for (int number = 1; number <= 26; ++number)
        puzzles.push_back({{"id", number}, {"steps", {{{"type", "flag"}, {"name", "never"}}}}});
    // A page holds 12 hints, so index 24 comes first on the third page. Its closing step of type
    // none makes the puzzle count as solved, 2 / 2 with a tick, although the flag of its first
    // step is not set here.
    puzzles[24]["steps"].push_back({{"type", "none"}});
    patchSampler("game/content/data/puzzles.dat", {{"default", puzzles}});
    startAt("hints");
    // The tap has no pause after it, so the press arrives during the slide and is ignored: page 2,
    // not 3.
    tap("nextPage");
    press("nextPage");
    EXPECT_EQ(text("pageCountText"), "2 of 3");
    swipe(-51);
    EXPECT_EQ(text("hint1Text"), "2 / 2");
    EXPECT_EQ(text("hint2Text"), "0 / 1");
    EXPECT_TRUE(isShown("hint1Tick") && !isShown("hint2Tick") && !isShown("hint3Preview"));
    key("right");
    EXPECT_EQ(text("pageCountText"), "1 of 3");
    // 51 turned the page above, but 50 does not and opens the hint under the finger.
    swipe(50);
    EXPECT_THAT(panes(), ElementsAre("hintsPopup")) << "so short a way is a tap";
    press("close");
    press("previousPage");

    openScreen(*this, "hints");
    EXPECT_EQ(text("pageCountText"), "3 of 3");
    // A stored page beyond the end leads to the last of the three.
    Game_SetFlag("FrontEnd_CurrentHintPage", 7);
    openScreen(*this, "hints");
    EXPECT_EQ(text("pageCountText"), "3 of 3");
}

TEST_F(FrontEnd, ALayoutWithANumberBoxGetsABadgeInEachHintsCorner) {
    const std::string folder = "game/content/layouts/frontEnd/hints/";
    configure(R"({"layouts": {"hints": "hints"}})");
    patchSampler(folder + "scene.layout", Json::parse(R"([
        {"name": "pageGroup", "visual": {"type": "group"}},
        {"name": "hint", "index": 1, "visual": {"type": "shape", "width": 200, "height": 100}},
        {"name": "numberBox", "path": "red.png", "width": 40, "height": 20}])"));
    std::filesystem::copy(ownSampler() / "game/content/layouts/gallery/sign.png", ownSampler() / folder / "red.png");
    startAt("hints");
    // The hint reaches from -100 to 100 and from -50 to 50 about the centre. A box 40 wide in its
    // upper right corner begins at 60, so 63 lies inside it and 57 beside it.
    EXPECT_THAT(pixelAt(display::contentCentre() + Point{63, -47}), IsColour({1, 0, 0}));
    EXPECT_THAT(pixelAt(display::contentCentre() + Point{57, -47}), IsColour(colours::white));
}

TEST_F(FrontEnd, AHintsPreviewIsTheGermanCopyInGerman) {
    const std::filesystem::path previews = ownSampler() / "game/content/layouts/frontEnd/hints/puzzles/default";
    files::writeAt(previews / "1.jpg", Bitmap(128, 88, {1, 0, 0}).encodeJpeg());
    // The suffix marks the German copy; English uses the file without one.
    files::writeAt(previews / "1-de.jpg", Bitmap(128, 88, {0, 0, 1}).encodeJpeg());
    patchSampler("game/content/data/puzzles.dat",
                 Json::parse(R"({"default": [{"steps": [{"type": "flag", "name": "never"}]}]})"));
    startAt("hints");
    for (const auto& [language, colour] : {std::pair{"en", Colour{1, 0, 0}}, {"de", Colour{0, 0, 1}}}) {
        Language_SetCurrent(language);
        openScreen(*this, "hints");
        // JPEG does not keep colours exactly, hence the tolerance.
        EXPECT_THAT(pixelAt(element("hint1Preview").getBounds().centre()), IsColour(colour, 0.1)) << language;
    }
}

TEST_F(FrontEnd, AHintIsReadStepByStepAndThenPlayGoesOn) {
    patchSampler("game/content/data/puzzles.dat", Json::parse(R"({"default": [{"steps": [
        {"type": "item", "id": "key", "text": "Find the key."},
        {"type": "scene", "name": "gallery", "text": "Go up.", "substep": "By the stairs."}]}]})"));
    launchSampler();
    // Holding the key completes the first step of the hint, which is what the tick stands for.
    play("cellar", {{"game-easyHintAccess", true}}, {"key"});
    pressHudButton("hints");
    pilot->wait(600);
    press("hint");
    EXPECT_EQ(text("stepCaptionText"), "Find the key.");
    EXPECT_TRUE(isShown("tick") && !isShown("showSubstep") && !isShown("previousStep") && !isShown("resume"));
    // There are two steps, so the second key press finds no further one and must not wrap round to
    // the first.
    key("right");
    key("right");
    EXPECT_EQ(text("stepIndexText"), "Step 2");
    EXPECT_FALSE(isShown("tick") || isShown("nextStep"));
    EXPECT_EQ(text("showSubstep"), "Tell me more");
    tap("showSubstep");
    EXPECT_EQ(text("substepCaptionText"), "By the stairs.");
    // Swiping to the right puts the opened substep away again.
    swipe(80);
    EXPECT_EQ(text("substepCaptionText"), "");

    key("back");
    EXPECT_TRUE(isShown("resume") && !isShown("previous"));
    key("back");
    EXPECT_EQ(sceneName(), "cellar");
    EXPECT_TRUE(Game_GetOverlayScene("environment")->getVisual()->isShown());
    EXPECT_TRUE(isShown("hud/inventory"));
    // Frames are counted only while play is active, so ten more after ten frames prove that the
    // game really goes on behind the closed menu.
    const int played = Game_GetFlag("game-activeFrames").valueOr(0);
    pilot->frames(10);
    EXPECT_EQ(Game_GetFlag("game-activeFrames"), played + 10);
}

TEST_F(FrontEnd, OptionsChosenBeforeTheFirstGameLast) {
    withoutPacks();
    startAt("mainMenu");
    press("options");
    EXPECT_EQ(text("versionText"), "v0.1 - b0");
    EXPECT_TRUE(isShown("resetGame") && !isShown("resetBranch") && !isShown("resume"));
    slideToZero("sfx");
    // The prefix picks the button that belongs to the options screen, as a pane lying over it may
    // have controls of the same name.
    press("options/text");
    EXPECT_THAT(panes(), ElementsAre("text"));
    EXPECT_TRUE(isOn("textSpeedSlow"));
    // The text speeds exclude one another: turning one on turns the former one off.
    flip("textSpeedFast");
    EXPECT_FALSE(isOn("textSpeedSlow"));
    press("puzzles");
    flip("disableHintAccess");
    press("options/language");
    tap("language", 2);
    EXPECT_EQ(text("options/previous"), "Zurück");
    EXPECT_EQ(element("highlight").getPosition(), element("language", 2).getPosition());
    EXPECT_EQ(Utils::readFile("language"), "de");
    key("back");
    EXPECT_EQ(sceneName(), "mainMenu");

    // What follows is read after a restart and in a running game, so the choices must have been
    // stored and not just held in memory.
    restart();
    play();
    EXPECT_EQ(Audio_GetSoundVolume(), 0);
    EXPECT_NE(Audio_GetMusicVolume(), 0);
    EXPECT_EQ(Hud_GetTextSpeed(), 0.5);
    EXPECT_TRUE(Game_IsHintAccessDisabled());
    EXPECT_EQ(Language_GetCurrent(), "de");
}

TEST_F(FrontEnd, NeitherAPaneNorTheHudIsLeftOverTheNextScreen) {
    // A fade of some length gives the checks below frames in which two screens meet.
    configure(R"({"transitionTime": 400})");
    launchSampler();
    play("cellar");
    // Runs at every frame from here on, so even a HUD that flashes up for a moment during a change
    // fails the test.
    scope.listen<FrameEvent>([&](const FrameEvent&) { EXPECT_FALSE(Game_IsInFrontEnd() && isShown("hud/home")); });
    const auto leave = [&](const std::string& tab) {
        openScreen(*this, "options");
        press("options/" + tab);
        key("back");
        return sceneName();
    };
    Game_ShowSettings();
    EXPECT_EQ(leave("credits"), "mainMenu");
    EXPECT_THAT(panes(), IsEmpty());
    // Unlike the credits, this tab goes back to the options, which then show their audio pane
    // again.
    EXPECT_EQ(leave("newsletter"), "options");
    EXPECT_THAT(panes(), ElementsAre("audio"));
    press("saveSelection");
    tap("resume");
    waitForGame();
    EXPECT_EQ(sceneName(), "cellar");
    EXPECT_THAT(panes(), IsEmpty());
}

TEST_F(FrontEnd, TheBackKeyThatClosesAPopUpOverAPaneLeavesTheOptionsToo) {
    SaveServer server;
    connectTo(server.port());
    launchSampler();
    play("cellar");
    Game_ShowSettings();
    settle();
    press("options/saveSelection");
    press("import");
    EXPECT_THAT(panes(), ElementsAre("saveSelection", "saveImportPopup"));
    // One key press has to take away the pop-up, the pane below it and the options, and lead back
    // to the cellar.
    key("back");
    waitForGame();
    EXPECT_EQ(sceneName(), "cellar");
    EXPECT_THAT(panes(), IsEmpty());
    EXPECT_TRUE(Game_GetFlag("FrontEnd_CurrentSaveSlotIndex").isNull());
}

TEST_F(FrontEnd, EitherResetAsksFirstAndErasesTheWholeSlot) {
    // The origin matters for where a reset ends: opened from the packs it returns there, opened
    // from the hints it stays in the options.
    for (const auto& [origin, button, then] :
         {std::tuple{"packSelection", "resetGame", "packSelection"}, {"hints", "resetBranch", "options"}}) {
        startAt(origin);
        Game_SetFlag("progress", 1);
        Branch_Set("loft");
        openScreen(*this, "options");
        tap(button);
        EXPECT_THAT(pilot->alert()->message, HasSubstr("whole save slot"));
        // Declines, so the stored box must still contain the flag; only the second round erases
        // it.
        takeAlert();
        EXPECT_THAT(*Utils::readFile("boxes/slot-1.box"), HasSubstr("progress"));
        tap(button);
        pilot->answer(2);
        EXPECT_THAT(*Utils::readFile("boxes/slot-1.box"), Not(HasSubstr("progress")));
        EXPECT_EQ(sceneName(), then);
    }
}

TEST_F(FrontEnd, TheSettingsTableStoresEachKindOfRow) {
    startAt("mainMenu");
    // A quality between the steps is shown as the nearest one, so 1.2 lights up medium, which is
    // 1.
    PhotoAlbum_SetPhotoQuality(1.2);
    press("settings");
    EXPECT_TRUE(isOn("pictureQualityMedium") && isOn("textSpeedSlow"));
    for (const char* control : {"pictureQualityLow", "showAnimation"})
        EXPECT_EQ(boundsOfControl(control).size(), (Size{20, 20})) << control;
    flip("pictureQualityHigh");
    // Picture quality and text speed are separate groups: a choice in one must leave the other
    // alone.
    EXPECT_TRUE(!isOn("pictureQualityMedium") && isOn("textSpeedSlow"));
    flip("textSpeedMedium");
    flip("showAnimation");
    const Point margin = display::contentCentre() - Point{120, 0};
    // Scrolls the table by dragging 245 upwards, 120 to the left of the centre. The long pause
    // lets it come to rest before the position of the voice slider is read.
    pilot->drag(margin + Point{0, 95}, margin - Point{0, 150});
    pilot->wait(1500);
    slideToZero("vo");
    press("previous");

    EXPECT_EQ(sceneName(), "mainMenu");
    EXPECT_EQ(PhotoAlbum_GetPhotoQuality(), 2);
    EXPECT_FALSE(PhotoAlbum_IsPhotoAnimationEnabled());
    EXPECT_EQ(Game_GetFlag("hud-textSpeed", 1), 1);
    EXPECT_EQ(Game_GetFlag("audio-volume-voice", 1), 0);
}

TEST_F(FrontEnd, TheCarouselsLeadIntoEachBranchsOwnGame) {
    startAt("packSelection");
    // Neighbouring cards lie three quarters of the content width apart, and the card in the middle
    // has offset 0.
    const double beside = 0.75 * display::contentSize().width;
    const auto offset = [&](const std::string& card) { return element(card).getPosition().x; };
    EXPECT_TRUE(!isShown("left") && isShown("right"));
    // Sent without a pause so that the next press falls into the slide. If both counted, two steps
    // among two packs would end at the first again.
    pilot->key("left");
    key("left");
    EXPECT_EQ(offset("pack2"), 0) << "it wraps round, and the second press came during the slide";
    EXPECT_TRUE(isShown("left") && !isShown("right"));
    pilot->tap(display::contentCentre() - Point{60, 0});
    pilot->wait(600);
    EXPECT_EQ(Branch_Get(), "gate");
    EXPECT_EQ(text("branch1-title"), "The gate");

    // With three branches the steps run 1, 3, 2, 3, 2, so the second ends up in the middle.
    for (const char* arrow : {"left", "left", "right", "left"})
        press(arrow);
    EXPECT_THAT((std::array{offset("branch1"), offset("branch2"), offset("branch3")}), ElementsAre(-beside, 0, beside));
    // Leafing through the cards does not change the branch; only a tap on one does.
    EXPECT_EQ(Branch_Get(), "gate");
    tap("branch2");
    waitForGame();
    EXPECT_EQ(Branch_Get(), "well");
    EXPECT_EQ(sceneName(), "cellar");

    key("escape");
    pilot->tap(display::contentCentre() + Point{60, 0});
    pilot->wait(600);
    tap("branch3");
    waitForGame();
    EXPECT_EQ(Branch_Get(), "shed");
    EXPECT_EQ(sceneName(), "gallery");
}

TEST_F(FrontEnd, TheCreditsRollOffTheScreenAndStartAgain) {
    startAt("credits");
    const Element& roll = element("creditsGroup");
    const double start = roll.getPosition().y;
    // The roll has to leave by the top edge first. Without this wait the next condition would hold
    // at once, as the roll begins at its start position.
    waitUntil([&] { return roll.getBounds().yMax < 0; });
    waitUntil([&] { return roll.getPosition().y > start - 5; });
}

TEST_F(FrontEnd, ASignUpIsSentOnceAndAFailedOneKeepsTheForm) {
    SaveServer server;
    connectTo(server.port());
    startAt("signup");
    tap("name");
    pilot->type("Ada");
    tap("email");
    pilot->type("ada@example.org");
    // While a text field has the focus, the back key must not leave the screen, or the form would
    // be lost.
    key("back");
    EXPECT_EQ(sceneName(), "signup") << "the player is typing";
    tap("submit");
    EXPECT_EQ(takeAlert(), "Thank you");
    ASSERT_THAT(server.signups(), SizeIs(1));
    EXPECT_EQ(server.signups()[0]["name"], "Ada");
    // A successful sign-up empties both fields, so a second tap cannot send the same entry.
    EXPECT_EQ(text("name") + text("email"), "");

    // With the server gone the sign-up fails without an alert, and the address stays in the form
    // for another try.
    server.stop();
    tap("email");
    pilot->type("bob@example.org");
    press("submit");
    EXPECT_FALSE(pilot->alert());
    EXPECT_EQ(text("email"), "bob@example.org");
    press("previous");
    EXPECT_EQ(sceneName(), "packSelection");
}

} // namespace
} // namespace adventure::test
