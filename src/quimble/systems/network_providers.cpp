/*
 * Forwards named views and requests to a native plug-in that each provider takes once, at
 * construction. The base class does the null check and ties listeners to the provider's scope,
 * which is why the lambdas here can capture `this`. One provider initialises its plug-in when the
 * application starts, the other in its constructor, where signing in remains a separate request.
 * Answers come back through listeners, not as return values, except for the few questions put
 * straight to the plug-in.
 */
#include "quimble/systems/network_providers.hpp"

#include "quimble/core.hpp"

namespace quimble {

using namespace platform;

void NetworkProvider::show(const std::string& view, const Json& params, PluginListener listener) {
    // Without a plug-in the listener is dropped uncalled, so no caller may count on a reply.
    if (plugin_)
        plugin_->show(view, params, guarded(std::move(listener)));
}

void NetworkProvider::request(const std::string& what, const Json& params, PluginListener listener) {
    if (plugin_)
        plugin_->request(what, params, guarded(std::move(listener)));
}

PluginListener NetworkProvider::guarded(PluginListener listener) {
    // An empty listener is passed on as null. Wrapped, it would look like a real one and fail when
    // called.
    return listener ? PluginListener(scope_.guard(std::move(listener))) : nullptr;
}

GameCentre::GameCentre() : NetworkProvider("gameCentre", Plugins::get().gameCentre) {
    // The login waits for the start event instead of running during construction.
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        const bool isStart = event.type == SystemEventType::ApplicationStart;
        if (isStart)
            login();
        return isStart;
    });
}

void GameCentre::login() {
    if (!plugin_)
        return;
    // The sign-in screen pauses the game, and an event carrying data resumes it and marks the
    // player as signed in. The type is tested first, so a "showSignIn" event does not count as a
    // login even if it has data. Once set, the flag stays set.
    plugin_->init(guarded([this](const Json& event) {
        if (json::at(event, "type") == "showSignIn") {
            core().pause();
        } else if (json::isSet(json::at(event, "data"))) {
            core().resume();
            loggedIn_ = true;
        }
    }));
}

void GameCentre::showLeaderboards(const Json& category) {
    show("leaderboards", {{"category", category}});
}

void GameCentre::setHighScore(const Json& category, double value, PluginListener listener) {
    request("setHighScore", {{"category", category}, {"value", value}}, std::move(listener));
}

void GameCentre::unlockAchievement(const Json& achievement, PluginListener callback) {
    // The wrapper is never empty, even when the callback is, so the callback has to be tested
    // inside it.
    request("unlockAchievement", achievement, [callback = std::move(callback)](const Json& reply) {
        if (callback)
            callback(json::at(reply, "data"));
    });
}

GPGS::GPGS() : NetworkProvider("gpgs", Plugins::get().googlePlayGames) {
    if (plugin_)
        plugin_->init({});
}

void GPGS::login(bool userInitiated, std::function<void(bool)> callback) {
    // The reply's content is ignored and the plug-in is asked for the state instead. Using
    // `plugin_` unchecked is fine here, because `request` passes the listener on only when there
    // is a plug-in.
    request("login", {{"userInitiated", userInitiated}}, [this, callback = std::move(callback)](const Json&) {
        if (callback)
            callback(plugin_->isConnected());
    });
}

void GPGS::logout() {
    // An empty optional does not equal true, so a missing plug-in and a signed-out player both
    // send nothing.
    if (isLoggedIn() == true)
        request("logout");
}

std::optional<bool> GPGS::isLoggedIn() const {
    // Nothing means that there is no plug-in; false means that the player is signed out.
    return plugin_ ? std::optional(plugin_->isConnected()) : std::nullopt;
}

std::optional<std::string> GPGS::getAppId() const {
    return plugin_ ? std::optional(plugin_->getAppId()) : std::nullopt;
}

void GPGS::getAccountName(std::function<void(const std::string&)> callback) {
    request("getAccountName", {}, [callback = std::move(callback)](const Json& reply) {
        // After an error the callback is not called at all, while a reply without a name gives it
        // an empty string.
        if (callback && !json::isSet(json::at(reply, "isError")))
            callback(json::get(reply, "accountName", ""));
    });
}

void GPGS::loadAchievements(const Json& params, PluginListener listener) {
    request("loadAchievements", params, std::move(listener));
}

void GPGS::loadScores(const Json& params, PluginListener listener) {
    request("loadScores", params, std::move(listener));
}

} // namespace quimble
