#pragma once

#include <string>

/// The texts of the terminal's screens in the current language, with the typewriter's pause marks.
/// Readings and the status message are drawn anew for each call.
namespace game::pages {

constexpr int statusMessages = 7;
constexpr int windSpeedMessage = 1;

std::string bootUp();
std::string failedLogin();
/// `status` is from 1 to `statusMessages`.
std::string login(int status);
std::string home(int status);
std::string diagnostics();
std::string mail();
std::string systemInfo();
std::string waterPump();
std::string logout();
std::string overrideMenu();
/// With a code, the page that says the override is complete.
std::string codeEntry(const std::string& acceptedCode);
std::string overriding();
std::string dateEntry();
std::string dateReset();

} // namespace game::pages
