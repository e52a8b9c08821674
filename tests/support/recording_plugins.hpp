#pragma once

#include "platform/native/plugins.hpp"

#include <set>

namespace platform::test {

/// What the recording plug-ins were asked, and what they answer.
struct PluginLog {
    struct ShownPopup {
        Popup popup;
        PopupOptions options;
    };

    /// Lines such as `admob.show("banner",{"y":4})`: the field of `Plugins`, the operation, and its arguments as JSON.
    std::vector<std::string> calls;
    /// The latest listener that each plug-in was given.
    std::map<std::string, PluginListener> listeners;
    std::vector<ShownPopup> popups;

    std::set<Popup> unavailablePopups;
    bool isLoaded = true;
    bool isConnected = false;
    bool takesBackPress = false;
};

/// Puts a recording plug-in into every field of the running platform's `Plugins`.
class RecordingPlugins : public PluginLog {
public:
    RecordingPlugins();
    RecordingPlugins(const RecordingPlugins&) = delete;
    RecordingPlugins& operator=(const RecordingPlugins&) = delete;

    /// The calls since this was last asked.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
    /// Sends an event to the plug-in's latest listener.
    void reply(const std::string& plugin, const Json& event) { PluginListener(listeners.at(plugin))(event); }
};

} // namespace platform::test
