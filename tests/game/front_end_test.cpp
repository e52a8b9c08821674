/*
 * Drives the menus of the shipped game as a player would: choosing a language, resuming, picking a
 * save slot, and carrying a game between two devices by code. Most tests use the ready session of
 * the fixture, while the transfer builds two sessions of its own, one after the other, that meet
 * only at a local save server. Network actions finish later, so the test runs the pilot until
 * their result shows before it goes on.
 */
#include "adventure/managers/network/core.hpp"
#include "game/modules.hpp"
#include "platform/base/strings.hpp"
#include "platform/host/desktop.hpp"
#include "support/game_screens.hpp"
#include "support/save_server.hpp"

namespace game::test {
namespace {

using namespace adventure;
using namespace adventure::test;
using namespace ::testing;
using ShippedFrontEnd = GameTest;

void launchWith(GameSession& session, const SaveServer& server) {
    // The launch comes first because the network manager belongs to the running game. Its address
    // and port are replaced before anything is sent.
    session.launch(game::modules());
    auto& settings = manager<managers::Network>().settings;
    settings.saveServer = server.url();
    settings.probePort = server.port();
}

void continueGame(GameSession& session) {
    session.tap("resume");
    // The press only begins the loading. Until the game is active there is no scene to settle.
    session.waitUntil([] { return Game_IsActive(); });
    session.settle();
}

TEST_F(ShippedFrontEnd, ANewPlayerIsPlayingWithinSecondsAndIsWelcomedBack) {
    launch(game::modules());
    pilot->wait(2400);
    tap("language", 2);
    pilot->wait(1100);
    EXPECT_EQ(sceneName(), "cutscene");
    EXPECT_EQ(Language_GetCurrent(), "de");

    goTo("kitchen");
    restart();
    pilot->wait(2400);
    // The German text appears before any choice is made in this run, so the language was kept over
    // the restart.
    EXPECT_EQ(element("tapAnywhere").getText(), "Klicken oder eine Taste drücken");
    pilot->key("space");
    pilot->wait(400);
    EXPECT_EQ(element("resume").getText(), "Weiterspielen");
    continueGame(*this);
    EXPECT_EQ(sceneName(), "kitchen");
}

TEST_F(ShippedFrontEnd, AGameInAnySlotHasItsHintsOnTheHud) {
    launch(game::modules());
    openScreen(*this, "saveSelection");
    tap("slot", 5);
    pressAndWait(*this, "load");
    tap("play");
    waitUntil([] { return Game_IsActive(); });
    goTo("kitchen");
    pressHudButton("hints");
    EXPECT_EQ(sceneName(), "hints");
    // Slot 5 must still be the current one after playing and opening the hints, which tells it
    // from a game that quietly went to the first slot.
    EXPECT_EQ(Game_GetSaveSlotIndex(), 5);
}

TEST_F(ShippedFrontEnd, EveryScreenIsWholeAndStillAtEveryShapeInBothLanguages) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1560, 720}}) {
        launch(game::modules(), {.width = width, .height = height});
        for (const char* language : {"en", "de"}) {
            Language_SetCurrent(language);
            for (const char* screen : {"tapToContinue", "mainMenu", "saveSelection", "hints", "credits", "audio",
                                       "camera", "text", "display", "puzzles", "languageSelection", "options"})
                EXPECT_THAT(flawsOfScreen(*this, screen), IsEmpty()) << screen << ' ' << language << ' ' << width;
            // Options is the last screen of the list and is still open here, so the reset button
            // can be pressed at once. Keep it last.
            tap("resetGame");
            // Text keys are written with underscores, so one in the message means that a key was
            // shown in place of its text.
            EXPECT_THAT(pilot->alert()->message, Not(HasSubstr("_")));
            pilot->answer(1);
        }
    }
}

TEST(SaveTransfer, AGameExportedOnOneDeviceGoesOnAtAnother) {
    SaveServer server;
    std::string code;
    {
        // The first session lives in a block of its own and ends before the second begins. The
        // code is declared outside because it is all that passes between them.
        GameSession home;
        launchWith(home, server);
        home.play("kitchen", {}, {"wrench", "jar"});
        home.pilot->key("escape");
        home.pilot->wait(400);
        pressAndWait(home, "loadGame");
        home.tap("export");
        ASSERT_TRUE(runUntil(*home.pilot, [&] { return home.pilot->alert().has_value(); }));
        code = strings::trim(clipboard::text());
        ASSERT_THAT(code, SizeIs(10));
        EXPECT_THAT(home.pilot->alert()->message, HasSubstr(code));
    }
    GameSession away;
    launchWith(away, server);
    openScreen(away, "mainMenu");
    pressAndWait(away, "options");
    pressAndWait(away, "saveSelection");
    away.tap("slot", 3);
    pressAndWait(away, "import");
    away.pilot->type(code);
    away.tap("import");
    // The import returns to the main menu by itself once it has worked, so arriving there is the
    // sign of success.
    ASSERT_TRUE(runUntil(*away.pilot, [&] { return away.sceneName() == "mainMenu"; }));
    away.pilot->wait(400);
    continueGame(away);

    EXPECT_EQ(away.sceneName(), "kitchen");
    EXPECT_EQ(Game_GetSaveSlotIndex(), 3);
    EXPECT_TRUE(Inventory_HasItem("wrench") && Inventory_HasItem("jar"));
    // The game went into slot 3 alone, and slot 1 is as empty as on a new device.
    EXPECT_FALSE(Game_CanLoad(1));
}

} // namespace
} // namespace game::test
