/*
 * Runs the computer as a set of screens that hand over to one another. Activation picks a screen
 * from the flags; the screen passes its text and prompt to present and marks its progress. A valid
 * entry leads through accept to the next screen, while some screens without a prompt move on by a
 * timer. The flags are shared with the desk and the page texts, so it matters whether a screen
 * sets one before or after it builds its page.
 */
#include "game/rooms/computer/terminal.hpp"

#include "game/patterns/locks.hpp"
#include "game/rooms/computer/pages.hpp"
#include "platform/base/random.hpp"
#include "platform/base/strings.hpp"

namespace game {

void Terminal::onActivate() {
    Console::onActivate();
    chooseScreen();
}

void Terminal::chooseScreen() {
    // These names are in players' saves.
    static const std::map<std::string, Screen> screens{
        {"bootUp", &Terminal::bootUp},
        {"failedLogin", &Terminal::failedLogin},
        {"login", &Terminal::login},
        {"showHome", &Terminal::showHome},
        {"runDiagnostics", &Terminal::runDiagnostics},
        {"checkEmail", &Terminal::checkEmail},
        {"showSystemInfo", &Terminal::showSystemInfo},
        {"resetWaterPump", &Terminal::resetWaterPump},
        {"logout", &Terminal::logout},
        {"runOverride", &Terminal::runOverride},
        {"enterComfirmation", &Terminal::enterComfirmation},
        {"doActualOverride", &Terminal::doActualOverride},
        {"showDateInput", &Terminal::showDateInput},
    };
    const auto stored = screens.find(flag("currentScreen", computer).valueOr(""));
    // An override that has just finished comes before the stored screen, so the player returns to
    // its completion page. A stored name that is not in the table falls through to the home page
    // or the start.
    if (takeFlag("overridingJustCompleted", computer)) {
        enterComfirmation(false);
    } else if (stored != screens.end()) {
        (this->*stored->second)(true);
    } else if (isMarked("passwordSubmitted")) {
        showHome(false);
    } else {
        bootUp(false);
    }
}

void Terminal::bootUp(bool restoring) {
    present({"bootUp", pages::bootUp(), restoring, passwordPrompt(), {}, "passwordField"});
    mark("passwordRequested");
}

void Terminal::failedLogin(bool) {
    // The text appears at once even on a fresh failure. The flag must be set after the page is
    // built, since the page words a first failure differently.
    present({"failedLogin", pages::failedLogin(), true, passwordPrompt(), {}, "passwordField"});
    mark("failedLogin");
}

void Terminal::login(bool restoring) {
    const int status = rng::integer(1, pages::statusMessages);
    Prompt prompt = mainMenuPrompt("loginMenu");
    prompt.nudge.y = status == pages::windSpeedMessage ? 0 : -2;
    // A login while loggedIn still holds shows its text at once; logout clears the flag, so the
    // next login is typed out.
    present({"login", pages::login(status), restoring || isMarked("loggedIn"), prompt});
    mark("loggedIn");
    mark("loggedInSuccessfully");
}

void Terminal::showHome(bool restoring) {
    present({"showHome", pages::home(rng::integer(1, pages::statusMessages)), restoring, mainMenuPrompt("homeMenu")});
    mark("loggedIn");
}

void Terminal::runDiagnostics(bool restoring) {
    present(
        {"runDiagnostics", pages::diagnostics(), restoring,
         menuPrompt("diagnosticsMenu", {&Terminal::resetWaterPump, &Terminal::showDateInput, &Terminal::showHome})});
    mark("diagnosticsRan");
}

void Terminal::checkEmail(bool restoring) {
    present({"checkEmail", pages::mail(), restoring, menuPrompt("emailMenu", {&Terminal::showHome})});
    mark("emailChecked");
}

void Terminal::showSystemInfo(bool restoring) {
    present({"showSystemInfo", pages::systemInfo(), restoring, menuPrompt("systemInfoMenu", {&Terminal::showHome})});
    mark("infoSeen");
}

void Terminal::resetWaterPump(bool restoring) {
    present({"resetWaterPump", pages::waterPump(), restoring, {}, clearAndShow(&Terminal::runDiagnostics, 2000)});
    mark("waterPumpReset");
}

void Terminal::logout(bool restoring) {
    // loggedInSuccessfully is left set, as the desk reads it to learn whether a login has ever
    // succeeded.
    for (const char* name : {"passwordSubmitted", "loggedIn", "passwordRequested"})
        mark(name, false);
    present({"logout", pages::logout(), restoring, {}, clearAndShow(&Terminal::bootUp, 2000)});
}

void Terminal::runOverride(bool restoring) {
    const bool hasDisk = isMarked("diskInserted");
    // Cleared so that enterComfirmation asks for the code again instead of showing the completion
    // page.
    mark("overridingComplete", false);
    present({"runOverride", pages::overrideMenu(), restoring,
             hasDisk ? menuPrompt("overrideMenuWithDisk", {&Terminal::enterComfirmation, &Terminal::showHome})
                     : menuPrompt("overrideMenu", {&Terminal::showHome})});
    mark(hasDisk ? "overrideRan" : "overrideAttempted");
}

void Terminal::enterComfirmation(bool restoring) {
    if (isMarked("overridingComplete")) {
        present({"enterComfirmation", pages::codeEntry(data("requiredCode").valueOr("")), true, {}, {}, "textField"});
        after(4000, [this] { showHome(false); });
    } else {
        present({"enterComfirmation",
                 pages::codeEntry(""),
                 restoring,
                 Prompt{"textField", "override", std::bind_front(&Terminal::submitCode, this)},
                 {},
                 "textField"});
    }
    mark("comfirmationEntered");
}

void Terminal::doActualOverride(bool restoring) {
    // Set once for each override: restoring this screen finds overridingComplete already set and
    // does not announce the completion again.
    if (!isMarked("overridingComplete"))
        mark("overridingJustCompleted");
    mark("overridingComplete");
    present({"doActualOverride", pages::overriding(), restoring, {}, [this] { onCorrectCode(); }, "textField"});
}

void Terminal::showDateInput(bool restoring) {
    setFlag("currentDate", "01/01/70", computer);
    present({"showDateInput",
             pages::dateEntry(),
             restoring,
             Prompt{"textField", "dateMenu", std::bind_front(&Terminal::submitDate, this)},
             {},
             "textField"});
    mark("dateSetShown");
}

void Terminal::doActualDateReset(const std::string& date) {
    setFlag("currentDate", date, computer);
    present({.text = pages::dateReset(), .onTyped = clearAndShow(&Terminal::showHome, 1000), .emptied = "textField"});
    mark("dateResettingComplete");
}

Terminal::Prompt Terminal::passwordPrompt() {
    // With the disk the start-up page has more lines, so the prompt needs another position.
    return {"passwordField", isMarked("diskInserted") ? "passwordWithDisk" : "password",
            std::bind_front(&Terminal::submitPassword, this)};
}

Terminal::Prompt Terminal::menuPrompt(std::string position, std::vector<Screen> options) {
    return {"menuInput", std::move(position), [this, options = std::move(options)](const std::string& entry) {
                // An entry that is not a number counts as 1 and takes the first option. In a menu
                // of three, 2 picks the second screen and 7 just plays the refusal sound.
                const Value number(strings::toNumber(entry).value_or(1));
                if (const auto option = wholeNumberIn(number, 1, static_cast<int>(options.size())))
                    accept(options[*option - 1]);
                else
                    Audio_PlaySound("computerNo");
            }};
}

Terminal::Prompt Terminal::mainMenuPrompt(std::string position) {
    return menuPrompt(std::move(position), {&Terminal::runDiagnostics, &Terminal::checkEmail, &Terminal::showSystemInfo,
                                            &Terminal::runOverride, &Terminal::logout});
}

void Terminal::submitPassword(const std::string& entry) {
    // Blanks around the entry and its case do not matter, so the passwords in the data must be in
    // upper case and without outer blanks to match.
    if (std::ranges::count(data("requiredPasswords").list<std::string>(), strings::toUpper(strings::trim(entry))) > 0) {
        mark("passwordSubmitted");
        accept(&Terminal::login);
    } else {
        Audio_PlaySound("computerInvalid");
        failedLogin(false);
    }
}

void Terminal::submitCode(const std::string& entry) {
    if (entry == "1")
        return accept(&Terminal::showHome);
    const std::string code = data("requiredCode").valueOr("");
    // One blank after the code is tolerated. The entry is turned to upper case and the code is
    // not, so the data must hold it in upper case.
    if (const std::string given = strings::toUpper(entry); given != code && given != code + " ")
        return rejectEntry();
    mark("codeSubmitted");
    accept(&Terminal::doActualOverride);
}

void Terminal::submitDate(const std::string& entry) {
    if (entry == "1")
        return accept(&Terminal::showHome);
    // The shape alone is tested, eight characters with two hyphens: 12-05-79 passes and is stored
    // as 12/05/79.
    if (entry.size() != 8 || std::ranges::count(entry, '-') != 2)
        return rejectEntry();
    Audio_PlaySound("computerYes");
    mark("dateSubmitted");
    doActualDateReset(strings::replaceAll(entry, "-", "/"));
    // The required date is compared with the entry as typed, hyphens included. The flag lets a
    // lock be claimed just once.
    if (data("requiredDate") == entry && !isMarked("computerDateSetCorrect")) {
        mark("computerDateSetCorrect");
        // The lock is claimed at once, as the capture is evaluated here; the hand-over to the door
        // is what waits.
        after(2000, [lock = claimNextDoorLock(std::string(computer))] { handOverToDoor(lock); });
    }
}

void Terminal::onCorrectCode() {
    if (isMarked("computerUnlocked")) {
        mark("overridingJustCompleted", false);
        enterComfirmation(false);
    } else if (!isMarked("computerCodeEnteredCorrectly")) {
        mark("computerCodeEnteredCorrectly");
        // Asked before the next lock is opened, since opening it can change the answer.
        if (isAnyLockClosed())
            mark("computerUnlocked");
        unlockNextDoorLock(std::string(computer), LastLock::ByTheDoor);
    }
}

void Terminal::accept(Screen next) {
    Audio_PlaySound("computerYes");
    (this->*next)(false);
}

Action Terminal::clearAndShow(Screen next, double delay) {
    // Both delays count from the end of the typing: 2000 leaves the screen empty for 1000, and
    // 1000 leaves no gap.
    return [=, this] {
        after(1000, [this] { clearText(); });
        after(delay, [=, this] { (this->*next)(false); });
    };
}

} // namespace game
