#pragma once

#include "platform/base/current.hpp"
#include "platform/native/popups.hpp"

namespace platform {

/// Takes a plug-in's events and replies, which are open records: `phase`, `type`, `data`, `isError` and so on.
using PluginListener = std::function<void(const Json& event)>;

class FlurryPlugin {
public:
    virtual ~FlurryPlugin() = default;
    virtual void init(PluginListener listener, const Json& params) = 0;
    virtual void logEvent(const std::string& name, const Json& params) = 0;
    virtual void startTimedEvent(const std::string& name, const Json& params) = 0;
    virtual void endTimedEvent(const std::string& name, const Json& params) = 0;
};

class GoogleAnalyticsPlugin {
public:
    virtual ~GoogleAnalyticsPlugin() = default;
    virtual void init(const std::string& appName, const std::string& trackingID) = 0;
    virtual void logEvent(const std::string& name, const Json& action, const Json& label, const Json& value) = 0;
    virtual void logScreenName(const std::string& name) = 0;
};

/// An advertising network. A placement is whatever the network names its adverts by: a type, zone or location.
class AdvertPlugin {
public:
    virtual ~AdvertPlugin() = default;
    virtual void init(PluginListener listener, const Json& params) = 0;
    virtual void load(const std::string& placement, const Json& params) = 0;
    virtual void show(const std::string& placement, const Json& params) = 0;
    virtual void hide(const std::string& placement) = 0;
    virtual bool isLoaded(const std::string& placement) = 0;
    virtual Json getInfoForZone(const std::string& zone) = 0;
    virtual double height() = 0;
    virtual void startSession() = 0;
    /// True when an advert took the press.
    virtual bool onBackPressed() = 0;
};

/// A game network, whose views and requests go by the network's own names.
class GameNetworkPlugin {
public:
    virtual ~GameNetworkPlugin() = default;
    virtual void init(PluginListener listener) = 0;
    virtual void show(const std::string& view, const Json& params, PluginListener listener) = 0;
    virtual void request(const std::string& name, const Json& params, PluginListener listener) = 0;
    virtual bool isConnected() = 0;
    virtual std::string getAppId() = 0;
};

class DeviceIdPlugin {
public:
    virtual ~DeviceIdPlugin() = default;
    virtual std::string getValue() = 0;
    virtual bool setOptOut(bool optOut) = 0;
};

/// The outside services of this run. Each is null unless the host has put one in.
struct Plugins : Current<Plugins> {
    std::shared_ptr<PopupPlugin> popups;
    std::shared_ptr<FlurryPlugin> flurry;
    std::shared_ptr<GoogleAnalyticsPlugin> googleAnalytics;
    std::shared_ptr<AdvertPlugin> admob;
    std::shared_ptr<AdvertPlugin> adcolony;
    std::shared_ptr<AdvertPlugin> chartboost;
    std::shared_ptr<AdvertPlugin> revmob;
    std::shared_ptr<AdvertPlugin> unityAds;
    std::shared_ptr<GameNetworkPlugin> gameCentre;
    std::shared_ptr<GameNetworkPlugin> googlePlayGames;
    std::shared_ptr<DeviceIdPlugin> deviceId;
};

} // namespace platform
