#pragma once

#include "platform/host/device.hpp"
#include "platform/native/plugins.hpp"
#include "quimble/service.hpp"

// The game networks themselves. A game makes the ones it uses and stores them on the core.
namespace quimble {

using platform::PluginListener;

/// What the two networks share: views and requests by name. Without the plug-in, nothing happens.
class NetworkProvider : public Service {
public:
    void show(const std::string& view, const Json& params = {}, PluginListener listener = {});
    void request(const std::string& what, const Json& params = {}, PluginListener listener = {});
    void showAchievements(PluginListener listener = {}) { show("achievements", {}, std::move(listener)); }

protected:
    NetworkProvider(std::string_view systemName, std::shared_ptr<platform::GameNetworkPlugin> plugin)
        : Service(systemName), plugin_(std::move(plugin)) {}

    /// A listener that may be empty, and is dropped with this wrapper.
    PluginListener guarded(PluginListener listener);

    const std::shared_ptr<platform::GameNetworkPlugin> plugin_;
    platform::Scope scope_;
};

/// Signs in by itself when the application starts.
class GameCentre : public NetworkProvider {
public:
    GameCentre();

    void login();
    bool isLoggedIn() const { return loggedIn_; }
    void showLeaderboards(const Json& category = {});
    void setHighScore(const Json& category, double value, PluginListener listener = {});
    /// The callback gets the reply's data.
    void unlockAchievement(const Json& achievement, PluginListener callback = {});

private:
    bool loggedIn_ = false;
};

class GPGS : public NetworkProvider {
public:
    GPGS();

    /// The callback learns, at every reply, whether the player is signed in.
    void login(bool userInitiated, std::function<void(bool)> callback = {});
    void logout();
    std::optional<bool> isLoggedIn() const;
    std::optional<std::string> getAppId() const;
    void getAccountName(std::function<void(const std::string&)> callback);

    void enableDebug() { request("enableDebug"); }
    void showSettings() { show("settings"); }
    void showLeaderboards(const Json& params = {}) { show("leaderboards", params); }
    void unlockAchievement(const Json& params) { request("unlockAchievement", params); }
    void revealAchievement(const Json& params) { request("revealAchievement", params); }
    void setAchievementSteps(const Json& params) { request("setAchievementSteps", params); }
    void incrementAchievement(const Json& params) { request("incrementAchievement", params); }
    void submit(const Json& params) { request("submit", params); }
    void loadAchievements(const Json& params, PluginListener listener);
    void loadScores(const Json& params, PluginListener listener);
};

} // namespace quimble
