/*
 * Builds the terminal's screens as single strings out of translated lines, drawn readings and
 * numbered menus. Pages reuse one another: the start-up page returns after a wrong password, and
 * the login page is a greeting put before the home page. The date, the disk and the locks are read
 * when a page is built, so a caller must change them before it asks for the page. The menus are
 * plain text, and Terminal holds the screens that their numbers lead to.
 */
#include "game/rooms/computer/pages.hpp"

#include "game/patterns/locks.hpp"
#include "game/rooms/computer/desk.hpp"
#include "platform/base/maths.hpp"
#include "platform/base/random.hpp"

namespace game::pages {
namespace {

// Three dots, each typed after 20 steps, and then a rest of 60, which makes 120 steps of pause;
// slowDots makes 180 in the same way.
const std::string dots = "{20}.{20}.{20}.{60}";
const std::string slowDots = "{20}.{20}.{20}.{120}";
// Must stay below dots, as these strings are built in the order of their definitions.
const std::string countDown = "3" + dots + " 2" + dots + " 1" + dots;
const std::string indent(4, ' ');

/// Its parts, each a language key or plain text, and then this many empty lines.
std::string line(std::initializer_list<std::string> parts, int emptyLines = 0) {
    std::string text;
    for (const std::string& part : parts)
        text += Language_Translate(part);
    // One line break ends the line itself and the others make the empty lines: 2 empty lines give
    // three breaks in a row.
    return text.append(1 + emptyLines, '\n');
}

// The unit may be a language key too, since it passes through line. A value of 97.3 with the
// default unit ends in "- 97.3%".
std::string entry(const std::string& name, const std::string& value, const std::string& unit = "%") {
    return line({indent, "* ", name, " - ", value, unit});
}

std::string menu(std::initializer_list<const char*> options) {
    std::string text = line({"Computer_Menu_WhatWouldYouLikeToDo"}, 1);
    // Numbers start at 1 and follow the order of the list, which must agree with the screens given
    // to Terminal::menuPrompt, or a number leads to the wrong screen.
    for (int number = 1; const char* option : options)
        text += line({indent, std::to_string(number++), ". ", option}, 1);
    return text + "\n" + line({"Computer_Menu_EnterOption"});
}

std::string wayBack() {
    return line({indent, indent, "Computer_Override_CodeRequired_Enter1ToReturn"});
}

std::string date() {
    return Scene_GetFlag("currentDate", computer).valueOr("12/05/79");
}

std::string timeOfDay() {
    return Clock::formatLocal("%X", Clock::epochSeconds());
}

std::string tenths(int low, int high) {
    // Drawing whole tenths gives one decimal at most: 973 becomes 97.3, and 970 becomes 97 because
    // the format drops a trailing zero.
    return fmt::format("{:g}", rng::integer(low, high) / 10.0);
}

std::string temperature() {
    const int fahrenheit = rng::integer(42, 47);
    // The unit is told from the translated symbol, so that the number fits the text printed beside
    // it. If the Celsius symbol changes in the language texts, it must change here too. 42 °F is
    // about 5.6 °C before rounding.
    const bool isMetric = Language_GetString("Computer_Login_TemperatureSymbol") == "°C.";
    return fmt::format("{:g}", maths::round(isMetric ? Utils::fahrenheitToCelcius(fahrenheit) : fahrenheit));
}

std::string windSpeed() {
    const int miles = rng::integer(5, 9);
    const bool isMetric = Language_GetString("Computer_Info_SpeedSymbol") == "km/h";
    return fmt::format("{:g}", maths::round(isMetric ? Utils::milesToKilometers(miles) : miles));
}

std::string statusMessage(int status) {
    const auto twoLines = [](const char* first, std::initializer_list<std::string> second) {
        return line({first}, 1) + line(second, 1);
    };
    switch (status) {
    case windSpeedMessage:
        // This message ends without the empty line that closes the others, and Terminal::login
        // places its prompt differently for it.
        return line({"Computer_StatusMessage_WindSpeed_1", std::to_string(rng::integer(5, 9)),
                     "Computer_StatusMessage_WindSpeed_2", tenths(600, 700), "Computer_StatusMessage_WindSpeed_3"},
                    1) +
               line({"Computer_StatusMessage_WindSpeed_4"});
    case 2: return twoLines("Computer_StatusMessage_TodoList_1", {"Computer_StatusMessage_TodoList_2"});
    case 3: return twoLines("Computer_StatusMessage_PowerSystems_1", {"Computer_StatusMessage_PowerSystems_2"});
    case 4: return twoLines("Computer_StatusMessage_Backup_1", {tenths(100, 200), "Computer_StatusMessage_Backup_2"});
    case 5: return twoLines("Computer_StatusMessage_AirSystem_1", {"Computer_StatusMessage_AirSystem_2"});
    case 6: return twoLines("Computer_StatusMessage_WaterPressure_1", {"Computer_StatusMessage_WaterPressure_2"});
    // Takes status 7 and also a number outside the range, so there is always a message.
    default: return twoLines("Computer_StatusMessage_BigGame_1", {"Computer_StatusMessage_BigGame_2"});
    }
}

bool hasDisk() {
    return static_cast<bool>(Scene_GetFlag("diskInserted", computer));
}

std::string floppyScan() {
    const std::string scanning = line({"Computer_Bios_ScanningFloppy", dots});
    if (!hasDisk())
        return scanning + line({"Computer_Bios_NoDisketteFound"}, 1);
    return scanning + line({"Computer_Bios_DisketteFound", dots}, 1) + line({"Computer_Bios_OverrideKeyDetected"}, 1);
}

// afterBooting is typed after the hard disk line: the waiting dots on a fresh start, nothing after
// a failed login.
std::string boot(const std::string& afterBooting) {
    std::string text = line({"Computer_Bios_Header"});
    text += line({"Computer_Bios_Date", date(), " ", timeOfDay(), "Computer_Bios_Version"});
    text += line({"Computer_Bios_CPU"}) + line({"Computer_Bios_Speed"}, 1);
    text += line({"Computer_Bios_MemClock"}) + line({"Computer_Bios_MemTest"}, 1);
    text += line({"Computer_Bios_PMU"}) + line({"Computer_Bios_NVMM"}, 1);
    text += floppyScan() + line({"Computer_Bios_BootingFromHardDisk", afterBooting}, 3);
    return text + line({"Computer_Bios_EnterPassword"});
}

// Prints the stored date, so Terminal writes the flag before asking: the entry page shows 01/01/70
// and the reset page the date just entered.
std::string dateBeingSet() {
    return line({"Computer_Date_Resetting", date(), dots}, 2) + line({"Computer_Date_Reset"}, 2);
}

} // namespace

std::string bootUp() {
    return boot(dots);
}

std::string failedLogin() {
    // Terminal::failedLogin sets this flag after the page is built, so the first failure reads it
    // as unset and later ones get the other wording.
    const bool isAgain(Scene_GetFlag("failedLogin", computer));
    return boot("") + "\n\n" +
           Language_Translate(isAgain ? "Computer_Login_PasswordStillIncorrect" : "Computer_Login_PasswordIncorrect");
}

std::string login(int status) {
    return line({"Computer_Login_PasswordCorrect"}, 1) + line({"Computer_Login_Welcome"}, 1) + home(status);
}

std::string home(int status) {
    std::string text = line({"Computer_Login_TodaysDate", date(), "Computer_Login_TodaysTime", timeOfDay(), "."}, 1);
    text += line({"Computer_Login_TodaysTemperature", temperature(), "Computer_Login_TemperatureSymbol"}, 1);
    text += statusMessage(status) + "\n\n";
    return text + menu({"Computer_Menu_RunDiagnostics", "Computer_Menu_CheckMail", "Computer_Menu_DisplayInfo",
                        "Computer_Menu_RunOverride", "Computer_Menu_Reboot"});
}

std::string diagnostics() {
    std::string text = line({"Computer_Diagnostics_Running", dots}, 1);
    // At 90 the pauses add up to 280 steps instead of 180, so the run seems to stick there.
    for (const int percent : {10, 20, 30, 40, 50, 60, 70, 80, 90, 99, 100})
        text += std::to_string(percent) + "%" + (percent == 90 ? "{20}.{20}.{20}.{220}" : slowDots) + " ";
    text += line({"Computer_Diagnostics_Complete"}, 2);
    text += line({"Computer_Diagnostics_DisplayingReport", dots}, 1);
    text += entry("Computer_Diagnostics_LifeSupport", tenths(970, 1000));
    for (const char* system : {"Computer_Diagnostics_ClimateControl", "Computer_Diagnostics_PowerSupply",
                               "Computer_Diagnostics_RadiationSensors", "Computer_Diagnostics_WaterReclamation",
                               "Computer_Diagnostics_Telecommunications"})
        text += entry(system, tenths(940, 990));
    // The pressure is a fixed 0 and the date control gets 1 to 1.5, against 94 or more for the
    // other systems. The first two menu options deal with these two.
    text += entry("Computer_Diagnostics_WaterPressure", "0");
    text += entry("Computer_Diagnostics_DataStorage", tenths(940, 990));
    text += entry("Computer_Diagnostics_Networking", tenths(940, 990));
    text += entry("Computer_Diagnostics_DateControl", tenths(10, 15)) + "\n\n";
    return text + menu({"Computer_Menu_ResetWaterPump", "Computer_Menu_SetDate", "Computer_Menu_ReturnToOS"});
}

std::string mail() {
    std::string text = line({"Computer_Mail_LoggingIn", slowDots, " "}, 1);
    for (const char* stage :
         {"Computer_Mail_PleaseWait", "Computer_Mail_PleaseContinueToWait", "Computer_Mail_LoginSuccessful"})
        text += line({stage, slowDots}, 1);
    text += line({"Computer_Mail_ScanComplete", "{60}"}, 2);
    text += line({"Computer_Mail_ZeroMessages", "{120}"}, 2);
    text += line({"Computer_Mail_DontWorry", "{80}"}, 2);
    return text + menu({"Computer_Menu_ReturnToOS"});
}

std::string systemInfo() {
    std::string text = line({"Computer_Info_Displaying", dots}, 3) + line({"Computer_Info_LockStatus"}, 1);
    for (int lock = 1; lock <= lockCount; ++lock) {
        // The pause mark stands before the state, so the lock's number can be read before its
        // state appears. The locks are asked anew for each page.
        text += line({indent, "* ", "Computer_Info_Lock", numbered(" #", lock, ": {120}"),
                      isLockOpen(lock) ? "Computer_Info_Unlocked" : "Computer_Info_Locked"});
    }
    text += "\n" + line({"Computer_Info_Climate"}, 1);
    text += entry("Computer_Info_WindSpeed", windSpeed(), "Computer_Info_SpeedSymbol");
    text += entry("Computer_Info_Temperature", temperature(), "Computer_Login_TemperatureSymbol");
    text += entry("Computer_Info_AirPressure", tenths(1000, 2000), "Computer_Info_PressureSymbol");
    text += entry("Computer_Info_Precipitation", tenths(600, 700));
    text += entry("Computer_Info_Humidity", tenths(300, 400));
    text += entry("Computer_Info_Visibility", tenths(700, 800));
    return text + "\n" + menu({"Computer_Menu_ReturnToOS"});
}

std::string waterPump() {
    return line({"Computer_WaterPump_Resetting", dots}) + "{20}\n{20}\n" + line({"Computer_WaterPump_Reset"}, 1) +
           line({"Computer_WaterPump_Lever"}, 1) + line({"Computer_WaterPump_Coat", "{60}"}, 2) +
           line({"Computer_WaterPump_Rerunning", countDown}, 1);
}

std::string logout() {
    return line({"Computer_Logout_Successful"}, 1) + line({"Computer_Logout_Goodbye"}, 1) +
           line({"Computer_Logout_Rebooting", countDown}, 1);
}

std::string overrideMenu() {
    // The menu has one option without the disk and two with it. Terminal::runOverride tests the
    // same flag to pick its screens, so both must change together.
    if (!hasDisk())
        return floppyScan() + "\n\n" + line({"Computer_Override_Denied"}, 1) + menu({"Computer_Menu_ReturnToOS"});
    return floppyScan() + "\n" + line({"Computer_Override_Authenticated"}, 1) +
           line({"Computer_Override_CodeRequired"}, 2) + menu({"Computer_Menu_EnterCode", "Computer_Menu_ReturnToOS"});
}

std::string codeEntry(const std::string& acceptedCode) {
    std::string text = line({"Computer_Override_CodeRequired_BeginsWith"}, 2) +
                       line({"Computer_Override_CodeRequired_EnterCode", acceptedCode}) + wayBack();
    // An empty code means that the page still waits for input, so the text stops at the way back.
    if (acceptedCode.empty())
        return text;
    return text + "\n" + line({"Computer_Override_CodeRequired_Complete"}, 1) +
           line({"Computer_Override_CodeRequired_ReturningToOS", dots});
}

std::string overriding() {
    return line({"Computer_Override_InEffect", dots}, 2) + line({"Computer_Override_Butts"});
}

std::string dateEntry() {
    return dateBeingSet() + line({"Computer_Date_EnterNewDate"}) + wayBack();
}

std::string dateReset() {
    return dateBeingSet() + line({"Computer_Date_ReturningToOS", countDown}, 1);
}

} // namespace game::pages
