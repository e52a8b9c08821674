/*
 * Turns the press of a link button into a call that leaves the game for a web address, another
 * application, a store page or a rating request. The targets come from the game settings, read
 * anew at the press, and a profile or game that is not set there ends the matter early. Where the
 * game is told that the player has left for a while, that comes before the target is opened.
 */
#include "adventure/scenes/frontend/links.hpp"

#include "adventure/managers/system/callbacks.hpp"
#include "adventure/scenes/frontend/screen.hpp"

namespace adventure::frontend {
namespace {

void openAddress(const Value& address) {
    if (const auto url = address.as<std::string>())
        System_OpenUrl(*url);
}

// In the service's own application if there is one, else in the browser.
void leaveForProfile(const Value& profile, const OptionalText& applicationAddress) {
    if (!profile)
        return;
    Game_HaveLeftGameTemporarily(true);
    const Value id = profile["id"];
    // The id may be a number or a text in the settings. A number is written out as JSON, so 1234
    // becomes "1234"; a missing id becomes an empty text.
    const std::string idText = id.json().is_number() ? json::dump(id.json()) : id.valueOr("");
    // The browser takes over in two cases: no application address was given, or opening it
    // returned false.
    if (!applicationAddress || !System_OpenUrl(*applicationAddress + idText))
        openAddress(profile["url"]);
}

} // namespace

void followLink(const Element& pressed) {
    if (pressed.is("rateGame")) {
        Game_HaveLeftGameTemporarily(true);
        System_RequestAppRating();
    } else if (pressed.is("twitter")) {
        leaveForProfile(gameSetting("twitter"), System_IsDesktop() ? OptionalText() : "twitter://user?screen_name=");
    } else if (pressed.is("facebook")) {
        leaveForProfile(gameSetting("facebook"), "fb://profile/");
    } else if (pressed.is("moreGames")) {
        System_ShowOtherGames();
    } else if (pressed.is("web")) {
        openAddress(gameSetting("news"));
    }
}

void leaveForOtherGames() {
    Game_HaveLeftGameTemporarily(true);
    System_ShowOtherGames();
}

void leaveForGame(const std::string& name) {
    const Value game = gameSetting("otherGames")[name];
    if (!game)
        return;
    Game_HaveLeftGameTemporarily(true);
    // The desktop systems have a plain address for each game. Elsewhere both store ids are handed
    // over together.
    if (System_IsWindows())
        openAddress(game["win"]);
    else if (System_IsOSX())
        openAddress(game["osx"]);
    else
        System_RequestAppStore(
            {.iOSAppId = game["ios"].as<std::string>(), .androidAppPackageName = game["android"].as<std::string>()});
}

} // namespace adventure::frontend
