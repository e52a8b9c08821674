/*
 * Sends logins, achievements and leaderboard calls to the one game network that fits the device,
 * and mostly does nothing when there is none. The network is chosen anew on each call, by platform
 * and by whether the core holds its wrapper. Games use their own item names, which PlatformIds
 * turns into the current platform's ids before a request goes out.
 */
#include "quimble/systems/game_network.hpp"

#include "quimble/core.hpp"

namespace quimble {
namespace {

using namespace platform;

// Each is null unless it is this device's network and the game has made its wrapper.
GameCentre* gameCentre() {
    return core().system.isIOS() ? core().gameCentre.get() : nullptr;
}

GPGS* gpgs() {
    return core().system.isAndroid() && !core().system.isKindle() ? core().gpgs.get() : nullptr;
}

} // namespace

// The callback is handed to GPGS alone; with Game Centre, or with no network, it is not called.
void GameNetwork::login(bool userInitiated, std::function<void(bool)> callback) {
    if (gameCentre())
        gameCentre()->login();
    else if (gpgs())
        gpgs()->login(userInitiated, std::move(callback));
}

std::optional<bool> GameNetwork::isLoggedIn() const {
    if (gameCentre())
        return gameCentre()->isLoggedIn();
    // Nothing means that there is no network to ask, which differs from false.
    return gpgs() ? gpgs()->isLoggedIn() : std::nullopt;
}

void GameNetwork::logout() {
    if (gpgs())
        gpgs()->logout();
}

void GameNetwork::showSettings() {
    if (gpgs())
        gpgs()->showSettings();
}

void PlatformIds::add(const std::string& item, const Named<std::string>& ids) {
    // Merges with what is there: ids for other platforms stay, and one for the same platform is
    // replaced.
    for (const auto& [platform, value] : ids)
        ids_[item][platform] = value;
}

std::optional<std::string> PlatformIds::get(std::string_view item, std::optional<std::string_view> platform) const {
    const auto ids = lookUp(ids_, item);
    return ids ? lookUp(*ids, platform.value_or(core().system.getPlatform())) : std::nullopt;
}

Json PlatformIds::id(std::string_view item) const {
    const auto value = get(item);
    // An item without an id becomes null, and the request is still made with it.
    return value ? Json(*value) : Json();
}

void Achievements::show() {
    if (gameCentre())
        gameCentre()->showAchievements();
    else if (gpgs())
        gpgs()->showAchievements();
}

void Achievements::unlock(const std::string& achievement, const Json& options) {
    // This path keeps no record of its own, so each call is passed on.
    if (gpgs())
        return gpgs()->unlockAchievement({{"achievementId", id(achievement)}});

    // For "first" the key is "quimble-achievements-firstunlocked". Changing its form would lose
    // sight of unlocks already stored.
    const std::string key = "quimble-achievements-" + achievement + "unlocked";
    // The insert must stay last: it marks the request as pending only when one will be sent, and
    // fails while an earlier one awaits its reply. Done sooner, it could leave a mark that no
    // reply clears.
    if (!gameCentre() || core().data.isSet(key) || !unlocking_.insert(achievement).second)
        return;
    Json record = json::members(options);
    // Set after the options are copied, so an identifier among them is overwritten.
    record["identifier"] = id(achievement);
    record["showsCompletionBanner"] = json::get(options, "showsCompletionBanner", true);
    gameCentre()->unlockAchievement(record, [this, achievement, key](const Json& reply) {
        unlocking_.erase(achievement);
        // A stored false counts as not set, so an unlock that was not completed can be tried
        // again.
        core().data.set(key, json::get(reply, "isCompleted", false));
    });
}

void Achievements::increment(std::string_view achievement, int steps) {
    if (gpgs())
        gpgs()->incrementAchievement({{"achievementId", id(achievement)}, {"steps", steps}});
}

void Achievements::setSteps(std::string_view achievement, int steps) {
    if (gpgs())
        gpgs()->setAchievementSteps({{"achievementId", id(achievement)}, {"steps", steps}});
}

void Achievements::reveal(std::string_view achievement) {
    if (gpgs())
        gpgs()->revealAchievement({{"achievementId", id(achievement)}});
}

// Tests core().gpgs directly because gpgs() gives null on a Kindle.
void Leaderboards::setHighScore(std::string_view board, double score) {
    if (gameCentre())
        gameCentre()->setHighScore(id(board), score);
    else if (core().system.isAndroid() && core().gpgs) // Kindles too, unlike everything else here.
        core().gpgs->submit({{"leaderboardId", id(board)}, {"score", score}});
}

// On GPGS an empty name sends null instead of a record without a usable id.
void Leaderboards::show(std::string_view board) {
    if (gameCentre())
        gameCentre()->showLeaderboards(id(board));
    else if (gpgs())
        gpgs()->showLeaderboards(board.empty() ? Json() : Json{{"leaderboardId", id(board)}});
}

void Leaderboards::getPlayerScore(std::string_view board, std::function<void(const Json&)> callback) {
    if (!gpgs() || board.empty())
        return;
    const Json params{{"leaderboardId", id(board)}, {"position", "single"}, {"reload", true}};
    // An error reply reaches the callback as null, and otherwise it gets the first entry of
    // "scores". The request is sent even when the callback is empty.
    gpgs()->loadScores(params, [callback = std::move(callback)](const Json& reply) {
        if (callback)
            callback(json::isSet(json::at(reply, "isError")) ? Json() : json::at(reply, "scores", 0));
    });
}

} // namespace quimble
