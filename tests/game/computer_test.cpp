/*
 * Plays the computer's desk and its terminal: boot, log-in, menus, the date and the override code,
 * each of which can open one of the door's locks. Pages are typed out over time, so the tests
 * either wait for a prompt before reading the screen or look on purpose while typing is under way.
 * Entries go through answer, and flags put a test straight into a later state. Several tests
 * restart and play again, because an opened lock must survive that and must not be opened twice.
 */
#include "game/modules.hpp"
#include "game/patterns/locks.hpp"
#include "game/rooms/computer/pages.hpp"
#include "game/rooms/computer/typewriter.hpp"
#include "game/solutions/computer.hpp"
#include "platform/base/strings.hpp"
#include "platform/display/shape.hpp"
#include "platform/native/text_field.hpp"
#include "support/sound.hpp"

namespace game::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string terminal = "mainRoomComputerScreen";
// A key joins the scene's name and the flag's with a hyphen; Scene_GetFlag("passwordSubmitted",
// "mainRoomComputer") reads this same entry.
const Json loggedIn{{"mainRoomComputer-passwordSubmitted", true}};
const Json withDisk{{"mainRoomComputer-passwordSubmitted", true}, {"mainRoomComputer-diskInserted", true}};

class ComputerTest : public adventure::test::GameTest {
protected:
    ComputerTest() { launch(modules()); }

    std::string screen() const { return element("text").getText(); }
    // Translates at the moment of the call, so the matcher follows whichever language is current
    // then.
    static auto says(const std::string& key) { return HasSubstr(Language_Translate(key)); }

    void answer(std::initializer_list<std::string> entries) {
        for (const std::string& entry : entries)
            answerTerminal(*this, entry);
    }

    void waitForScene(const std::string& alias) {
        waitUntil([&] { return sceneName() == alias; }, 10'000);
    }

    /// With three locks open, from the main menu: where the terminal hands over, and then the ending.
    void solveTheLastLock(void (*solve)(GameSession&), const std::string& handedTo) {
        // Works on a copy, since the shared constant serves other tests. The loop stops short of
        // lockCount and so leaves exactly the last lock shut.
        Json flags = withDisk;
        for (int lock = 1; lock < lockCount; ++lock)
            flags[fmt::format("stairsDoor-lock{}Unlocked", lock)] = true;
        play(terminal, flags);
        solve(*this);
        EXPECT_EQ(sceneName(), handedTo);
        waitForScene("cutscene");
        EXPECT_EQ(Scene_GetFlag("cutsceneToPlay", "cutscene"), "end");
    }

    /// The text on the row in which the field stands, which must end where the field begins.
    std::string promptBefore(const std::string& field) {
        // Until the prompt has been typed, neither the field nor the final text is there to be
        // measured.
        awaitPrompt(*this);
        const auto label = element("text").getVisual().as<TextObject>();
        const Bounds text = label->contentBounds();
        const Bounds box = element(field).getBounds();
        const auto row = static_cast<std::size_t>((box.centre().y - text.yMin) / label->font().lineHeight());
        // Wraps at the label's own width, so that the rows match those on the screen. A row past
        // the end throws from at() and fails the test.
        const std::string prompt = label->font().wrap(label->text(), text.width()).at(row);
        EXPECT_NEAR(text.xMin + label->font().width(strings::trim(prompt) + " "), box.xMin, 2) << prompt;
        return strings::trim(prompt) + " ";
    }
};

TEST(TypewriterTest, AMarkIsAPauseOfItsNumberOfStepsAndShowsNothing) {
    // Eight bytes make eight steps: one for a, four for the mark, two for ü and one for the last
    // brace. The 20 is returned on the mark's closing brace. The lone brace at the end could still
    // begin a mark, so it is held back until finish.
    Typewriter typewriter("a{20}ü{");
    std::vector<double> pauses;
    while (!typewriter.isFinished())
        pauses.push_back(typewriter.step());
    EXPECT_THAT(pauses, ::testing::ElementsAre(0, 0, 0, 0, 20, 0, 0, 0)) << "a byte a step, the mark's own too";
    EXPECT_EQ(typewriter.typed(), "aü");
    typewriter.finish();
    EXPECT_EQ(typewriter.typed(), "aü{") << "at once, only a closed mark is taken out";
}

TEST_F(ComputerTest, TheDeskGivesItsWrenchOnceAndTakesThePlateOnlyOnTheDiary) {
    play("mainRoomComputer", {}, {"floppyDisk", "glassPlate"});
    takeWrench(*this);
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("wrench"));
    // The second search must open an empty drawer instead of giving another wrench.
    takeWrench(*this);
    EXPECT_TRUE(isShown("drawer"));
    EXPECT_FALSE(isShown("wrench"));

    useItem("glassPlate", "computer");
    EXPECT_FALSE(isShown("glassPlate"));
    useItem("glassPlate", "diary");
    EXPECT_TRUE(isShown("glassPlate"));
    useItem("floppyDisk", "computer");
    // Playing without a scene resumes the saved game. The plate and the disk are used up by now,
    // which leaves the wrench as the one item.
    restart();
    play();
    EXPECT_TRUE(isShown("glassPlate") && isShown("disk"));
    EXPECT_EQ(Inventory_GetItems().size(), 1);
}

TEST_F(ComputerTest, TheDiskGoesInOnlyAtTheDesk) {
    play("mainRoomComputerQuote", {}, {"floppyDisk"});
    useItem("floppyDisk", "saying");
    EXPECT_TRUE(Inventory_HasItem("floppyDisk"));
    goTo("mainRoomComputerMid");
    useItem("floppyDisk", "drive");
    EXPECT_TRUE(Inventory_HasItem("floppyDisk"));
    EXPECT_FALSE(isShown("disk") || Scene_GetFlag("diskInserted", "mainRoomComputer"));
}

TEST_F(ComputerTest, TheDeskTellsItsJokeOnceAfterALogInAndTheThirdLock) {
    // Neither condition alone brings the joke, and both together bring it once. The last row
    // repeats the third and stays silent, because the joke is remembered from one play to the
    // next.
    for (const auto& [hasLoggedIn, hasHeardOfLock3, tells] :
         {std::tuple{true, false, false}, {false, true, false}, {true, true, true}, {true, true, false}}) {
        play("mainRoomComputer", {{"mainRoomComputer-loggedInSuccessfully", hasLoggedIn},
                                  {"stairsDoor-lock3MessageSeen", hasHeardOfLock3}});
        EXPECT_EQ(isShown("hud/blackBar"), tells);
        EXPECT_EQ(bool(Scene_GetFlag("computerJokeHeard", "mainRoom")), hasLoggedIn && hasHeardOfLock3);
    }
}

TEST_F(ComputerTest, ThePlateReadsEverySymbolOnAnyScreenAndCannotBeLost) {
    for (const int width : {960, 1560}) {
        launch(modules(), {.width = width});
        // The stored position "x" is no number, and the plate must still appear where it can be
        // dragged.
        play("mainRoomComputerDiary",
             {{"mainRoomComputer-glassPlatePlaced", true}, {"mainRoomComputer-glassPlatePosition", "x"}});
        const auto read = readDiary(*this);
        // A set drops repeats, so six entries mean six different symbols; a place where the plate
        // shows nothing would add an empty one.
        EXPECT_EQ(std::set(read.begin(), read.end()).size(), 6) << width;
        EXPECT_THAT(read, Not(Contains("")));
        drag("glassPlate", {200, 900});
        // The drag ends below the content, so y is held at its height while x stays at 200.
        EXPECT_EQ(element("glassPlate").getPosition(), (Point{200, display::contentSize().height}));
    }
}

TEST_F(ComputerTest, OnlyThePasswordLogsInAndLoggingOutAsksAgain) {
    play(terminal);
    pilot->wait(1000);
    EXPECT_THAT(screen(), says("Computer_Bios_Header")) << "a byte a frame";
    EXPECT_THAT(screen(), Not(says("Computer_Bios_ScanningFloppy"))) << "it is still being typed";
    // Looks like a typewriter's pause mark followed by a format directive. It must count as
    // nothing more than a wrong password.
    answer({"{9}%s"});
    EXPECT_THAT(screen(), says("Computer_Login_PasswordIncorrect"));
    answer({""});
    EXPECT_THAT(screen(), says("Computer_Login_PasswordStillIncorrect"));

    // Case and surrounding spaces do not matter in the password.
    answer({" " + strings::toLower(Scene_GetData("requiredPasswords")[0].valueOr("")) + " "});
    // 0 and 6 lie just outside the options, 2.5 is not whole and 1e99 fits no int. Each must leave
    // the welcome page standing.
    for (const char* noOption : {"0", "6", "2.5", "1e99"}) {
        answer({noOption});
        EXPECT_THAT(screen(), says("Computer_Login_Welcome")) << noOption;
    }
    EXPECT_THAT(platform::test::playingSounds(), Contains("computerNo"));
    // Logging out starts the boot again, and its text must be typed before the password is asked
    // for, hence the long wait.
    answer({"5"});
    waitUntil([&] { return isShown("passwordField"); }, 20'000);
    EXPECT_EQ(Scene_GetFlag("passwordSubmitted", "mainRoomComputer"), false);
}

TEST_F(ComputerTest, EveryFieldFollowsItsPromptInBothLanguages) {
    for (const char* language : {"en", "de"}) {
        for (const bool hasDisk : {false, true}) {
            play("mainRoomComputerMid",
                 {{"mainRoomComputer-diskInserted", hasDisk}, {"mainRoomComputer-currentScreen", "bootUp"}});
            // Set in the view before the terminal, so that the first page is already typed in this
            // language.
            Language_SetCurrent(language);
            goTo(terminal);
            const auto expectPrompt = [&](const std::string& field, const std::string& key) {
                EXPECT_EQ(promptBefore(field), Language_Translate(key)) << screen();
            };
            expectPrompt("passwordField", "Computer_Bios_EnterPassword");
            logIn(*this);
            for (const char* option : {"2", "1", "3", "1", "1", "2"}) {
                expectPrompt("menuInput", "Computer_Menu_EnterOption");
                answer({option});
            }
            expectPrompt("textField", "Computer_Date_EnterNewDate");
            answer({"1", "4"});
            expectPrompt("menuInput", "Computer_Menu_EnterOption");
            // The same option leads to the code field only with the disk in; otherwise the
            // terminal goes on showing a menu.
            answer({"1"});
            expectPrompt(hasDisk ? "textField" : "menuInput",
                         hasDisk ? "Computer_Override_CodeRequired_EnterCode" : "Computer_Menu_EnterOption");
            restart();
        }
    }
}

TEST_F(ComputerTest, AFieldGivesWayToTheInventoryAndToPinnedPhotographs) {
    play(terminal, {{"mainRoomComputer-currentScreen", "checkEmail"}});
    EXPECT_THAT(screen(), says("Computer_Mail_ZeroMessages")) << "a stored screen is there at once";
    pressHudButton("inventory");
    pilot->wait(600);
    EXPECT_FALSE(isShown("menuInput"));
    closeInventory();
    EXPECT_TRUE(isShown("menuInput"));
    // With the field back in place, the delete key belongs to it and must not act as a way out of
    // the scene.
    pilot->key("deleteBack");
    EXPECT_EQ(sceneName(), terminal);

    const Bounds field = element("menuInput").getBounds();
    // Four wide and 20 taller at each end, the strip crosses the middle of the field without
    // reaching a corner.
    const Visual strip = display::newRect(field.centre(), {4, field.height() + 40});
    Game_AddFloatingDisplayObject(strip);
    pilot->frames(1);
    EXPECT_TRUE(isShown("menuInput")) << "a field is covered only where one of its corners lies under an object";
    strip->removeSelf();

    const Visual photograph = display::newRect(field.centre(), {200, 100});
    Game_AddFloatingDisplayObject(photograph);
    pilot->frames(1);
    EXPECT_FALSE(isShown("menuInput"));
    photograph->removeSelf();
    pilot->frames(1);
    EXPECT_TRUE(isShown("menuInput"));
}

TEST_F(ComputerTest, OnlyTheRequiredDateOpensALockAndOnlyOnce) {
    play(terminal, loggedIn);
    answer({"not a number", "2"});
    // Wrong in turn by missing zeros, by slashes, by a year of four digits and by a leading minus.
    for (const char* invalid : {"1-2-3", "10/23/88", "10-23-1988", "-1-2-3-4"}) {
        answer({invalid});
        EXPECT_EQ(element("textField").getText(), Language_GetString("Computer_Invalid")) << invalid;
    }
    // Well formed but not the required date: it is accepted, shown with slashes, and opens no
    // lock.
    answer({"01-02-03"});
    awaitPrompt(*this);
    EXPECT_THAT(screen(), HasSubstr("01/02/03"));

    solveDate(*this);
    waitForScene("mainRoomComputer");
    EXPECT_EQ(countOpenLocks(), 1);
    restart();
    play(terminal);
    answer({"1", "2", Scene_GetData("requiredDate").valueOr("")});
    // Long enough for the terminal to hand over if the date had opened a second lock.
    pilot->wait(5000);
    EXPECT_EQ(sceneName(), terminal);
}

TEST_F(ComputerTest, TheDatesLockOpensEvenIfThePlayerQuitsAtOnce) {
    play(terminal, loggedIn);
    answer({"1", "2", Scene_GetData("requiredDate").valueOr("")});
    // Nothing is waited for after the entry, so the lock must already be saved when the date is
    // accepted and not when the scene changes.
    restart();
    play("stairsDoor");
    EXPECT_EQ(countOpenLocks(), 1);
}

TEST_F(ComputerTest, TheOverrideNeedsDiskAndCodeAndOpensOneLock) {
    play(terminal, loggedIn);
    answer({"4", "2"});
    EXPECT_THAT(screen(), says("Computer_Override_Denied"));

    restart();
    play(terminal, withDisk);
    const std::string code = Scene_GetData("requiredCode").valueOr("");
    // Unlike the password, the code may not begin with a space; lower case and a space at the end
    // are accepted below.
    answer({"4", "1", " " + code});
    EXPECT_EQ(element("textField").getText(), Language_GetString("Computer_Invalid"));
    answer({strings::toLower(code) + " "});
    waitForScene("mainRoomComputer");
    EXPECT_EQ(countOpenLocks(), 1);

    restart();
    play(terminal);
    EXPECT_THAT(screen(), HasSubstr(code));
    answer({"4", "1", code});
    pilot->wait(3000);
    // The override runs to its end again, but the number of open locks must not grow.
    EXPECT_THAT(screen(), says("Computer_Override_CodeRequired_Complete"));
    EXPECT_EQ(countOpenLocks(), 1);
}

TEST_F(ComputerTest, APressShowsThePageWholeAndTheNextVisitTypesItAgain) {
    play(terminal, loggedIn);
    pilot->wait(200);
    tap("tube");
    EXPECT_THAT(screen(), says("Computer_Menu_EnterOption"));
    // Showing the page at once does not store it as the current screen, which is why the next
    // visit types it anew.
    EXPECT_TRUE(Scene_GetFlag("currentScreen", "mainRoomComputer").isNull());

    restart();
    play(terminal);
    pilot->wait(200);
    EXPECT_THAT(screen(), says("Computer_Login_TodaysDate"));
    EXPECT_THAT(screen(), Not(says("Computer_Menu_EnterOption")));
}

TEST_F(ComputerTest, ATouchThatEndsOnTheBezelShowsThePageWholeAndLetsTheFieldsBeneathBeTyped) {
    play(terminal, loggedIn);
    pilot->wait(200);
    // Beside the text only the tube and its group lie beneath the bezel; without them a touch there reaches nothing.
    for (const char* under : {"tube", "contentGroup"})
        element(under).setField("ignoredByTouch", true);
    const Point besideTheText{element("text").getBounds().xMax + 20, display::contentCentre().y};
    pilot->tap(besideTheText);
    EXPECT_THAT(screen(), says("Computer_Menu_EnterOption"));

    awaitPrompt(*this);
    const auto field = element("menuInput").getVisual().as<TextFieldObject>();
    // Focus is the proof here: the field gains it through the bezel, and the touch beside the text
    // takes it away again.
    tap("menuInput");
    EXPECT_TRUE(field->hasFocus()) << "the bezel lies over the field and must not take its touch";
    pilot->tap(besideTheText);
    EXPECT_FALSE(field->hasFocus());
}

TEST_F(ComputerTest, TheWeatherIsGivenInTheUnitsOfTheLanguage) {
    using Numbers = std::set<int>;
    const auto numberAfter = [](const std::string& text, const std::string& key, const std::string& after = "") {
        const std::string start = Language_Translate(key) + after;
        const std::size_t at = text.find(start);
        // A missing key gives -1, which is in none of the expected sets and so fails the
        // comparison. Otherwise stoi reads the digits and stops at the unit.
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + start.size()));
    };
    // The German sets are the English ones converted and rounded. 42 to 47 degrees Fahrenheit
    // become 6, 6, 7, 7, 8 and 8 Celsius, and winds of 5 to 9 miles an hour become 8, 10, 11, 13
    // and 14 kilometres.
    for (const auto& [language, temperatures, windSpeeds] :
         {std::tuple{"en", Numbers{42, 43, 44, 45, 46, 47}, Numbers{5, 6, 7, 8, 9}},
          {"de", Numbers{6, 7, 8}, Numbers{8, 10, 11, 13, 14}}}) {
        play(terminal);
        Language_SetCurrent(language);
        Numbers shownTemperatures, shownSpeeds, windForces;
        // Enough draws to meet every value.
        for (int draw = 0; draw < 300; ++draw) {
            const std::string info = pages::systemInfo();
            shownTemperatures.insert(numberAfter(info, "Computer_Info_Temperature", " - "));
            shownTemperatures.insert(numberAfter(pages::home(2), "Computer_Login_TodaysTemperature"));
            shownSpeeds.insert(numberAfter(info, "Computer_Info_WindSpeed", " - "));
            windForces.insert(numberAfter(pages::home(pages::windSpeedMessage), "Computer_StatusMessage_WindSpeed_1"));
        }
        EXPECT_EQ(shownTemperatures, temperatures) << language;
        EXPECT_EQ(shownSpeeds, windSpeeds) << language;
        EXPECT_EQ(windForces, (Numbers{5, 6, 7, 8, 9})) << language << ": the status message is never converted";
        restart();
    }
}

TEST_F(ComputerTest, TheLockStatusSaysOnlyWhatTheDoorHasShown) {
    Json flags = loggedIn;
    flags["stairsDoor-lock1Unlocked"] = true;
    // Opened, but not yet shown at the door, so the terminal must still call this lock locked.
    flags["stairsDoor-lock2JustUnlocked"] = true;
    play(terminal, flags);
    answer({"3"});
    awaitPrompt(*this);
    const auto status = [](int lock, const char* state) {
        return HasSubstr(
            fmt::format("{} #{}: {}", Language_Translate("Computer_Info_Lock"), lock, Language_Translate(state)));
    };
    EXPECT_THAT(screen(), status(1, "Computer_Info_Unlocked"));
    EXPECT_THAT(screen(), status(2, "Computer_Info_Locked"));
}

TEST_F(ComputerTest, TheCodeForTheLastLockShowsTheDoorBeforeTheEnding) {
    solveTheLastLock(solveOverride, "stairsDoor");
}

TEST_F(ComputerTest, TheDateForTheLastLockGoesStraightToTheEnding) {
    // The scene after solving and the one waited for are the same here, as the door is not shown
    // in between.
    solveTheLastLock(solveDate, "cutscene");
}

TEST_F(ComputerTest, AnOverrideLeftHalfTypedOpensNoLockUntilItIsRunAgain) {
    play(terminal, withDisk);
    const std::string code = Scene_GetData("requiredCode").valueOr("");
    answer({"4", "1", code});
    // Leaves while the override's page is still being typed. On return the page stands complete,
    // and 1500 later no lock may have opened, since the opening belongs to the end of the typing.
    goTo("mainRoomComputerMid");
    tap("screen");
    settle();
    EXPECT_THAT(screen(), says("Computer_Override_CodeRequired_Complete"));
    pilot->wait(1500);
    EXPECT_EQ(sceneName(), terminal);
    EXPECT_FALSE(Scene_GetFlag("lock1JustUnlocked", "stairsDoor"));

    answer({"4", "1", code});
    pilot->wait(100);
    // Cutting the typing short counts as reaching its end, so this time the lock does open.
    tap("tube");
    waitForScene("stairsDoor");
    settle();
    EXPECT_EQ(countOpenLocks(), 1);
}

} // namespace
} // namespace game::test
