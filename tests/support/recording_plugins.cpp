/*
 * Replaces the platform's plug-ins with recorders that write into one shared PluginLog. A command
 * becomes a line of text in the log, a listener is stored under the plug-in's name so that a test
 * can send events back through it, and queries are answered from flags that the test may change.
 * The recorders hold a reference to that log, so the RecordingPlugins object must outlive the last
 * call into them.
 */
#include "support/recording_plugins.hpp"

namespace platform::test {
namespace {

using Text = const std::string&;

// Derives from the plug-in interface itself, so one template serves all the interfaces and their
// overrides share the log and the name.
template <class Plugin>
class Recorder : public Plugin {
public:
    Recorder(PluginLog& log, std::string name) : log_(log), name_(std::move(name)) {}

protected:
    template <class... Args>
    void note(std::string_view operation, const Args&... args) {
        // The braces convert the arguments from left to right. On the recorder named admob, hide
        // with "banner" is logged as admob.hide("banner"), and a call without arguments as
        // admob.startSession().
        const std::vector<std::string> texts{Json(args).dump()...};
        log_.calls.push_back(fmt::format("{}.{}({})", name_, operation, fmt::join(texts, ",")));
    }

    void keep(PluginListener listener) {
        // An empty listener leaves the earlier one in place, so a show or request without a
        // listener does not cut off replies to the one given at init.
        if (listener)
            log_.listeners[name_] = std::move(listener);
    }

    PluginLog& log_;

private:
    std::string name_;
};

// Shown popups go to their own list with their options, not to the lines in `calls`. A popup can
// be shown unless the test has put it in `unavailablePopups`.
struct Popups : Recorder<PopupPlugin> {
    using Recorder::Recorder;
    bool canShow(Popup popup, Text) override { return !log_.unavailablePopups.contains(popup); }
    void show(Popup popup, const PopupOptions& options) override { log_.popups.push_back({popup, options}); }
};

struct Flurry : Recorder<FlurryPlugin> {
    using Recorder::Recorder;
    void init(PluginListener listener, const Json& params) override {
        keep(std::move(listener));
        note("init", params);
    }
    void logEvent(Text name, const Json& params) override { note("logEvent", name, params); }
    void startTimedEvent(Text name, const Json& params) override { note("startTimedEvent", name, params); }
    void endTimedEvent(Text name, const Json& params) override { note("endTimedEvent", name, params); }
};

struct GoogleAnalytics : Recorder<GoogleAnalyticsPlugin> {
    using Recorder::Recorder;
    void init(Text appName, Text trackingID) override { note("init", appName, trackingID); }
    void logEvent(Text name, const Json& action, const Json& label, const Json& value) override {
        note("logEvent", name, action, label, value);
    }
    void logScreenName(Text name) override { note("logScreenName", name); }
};

// One class stands for five advert fields, told apart by name in the log. They share the
// `isLoaded` and `takesBackPress` answers, so changing one of these changes it for all five. The
// queries leave no line in `calls`.
struct Adverts : Recorder<AdvertPlugin> {
    using Recorder::Recorder;
    void init(PluginListener listener, const Json& params) override {
        keep(std::move(listener));
        note("init", params);
    }
    void load(Text placement, const Json& params) override { note("load", placement, params); }
    void show(Text placement, const Json& params) override { note("show", placement, params); }
    void hide(Text placement) override { note("hide", placement); }
    bool isLoaded(Text) override { return log_.isLoaded; }
    Json getInfoForZone(Text zone) override { return {{"zone", zone}}; }
    double height() override { return 50; }
    void startSession() override { note("startSession"); }
    bool onBackPressed() override { return log_.takesBackPress; }
};

struct GameNetwork : Recorder<GameNetworkPlugin> {
    using Recorder::Recorder;
    void init(PluginListener listener) override {
        keep(std::move(listener));
        note("init");
    }
    // The listener given here replaces the one from init, so a later reply goes to the view or
    // request asked for last.
    void show(Text view, const Json& params, PluginListener listener) override {
        keep(std::move(listener));
        note("show", view, params);
    }
    void request(Text name, const Json& params, PluginListener listener) override {
        keep(std::move(listener));
        note("request", name, params);
    }
    bool isConnected() override { return log_.isConnected; }
    std::string getAppId() override { return "recorded-app"; }
};

struct DeviceId : Recorder<DeviceIdPlugin> {
    using Recorder::Recorder;
    bool setOptOut(bool optOut) override {
        note("setOptOut", optOut);
        return true;
    }
    std::string getValue() override { return "recorded-device"; }
};

} // namespace

RecordingPlugins::RecordingPlugins() {
    Plugins& plugins = Plugins::get();
    // The names repeat the field names because tests use them twice: to read the logged lines and
    // to pick the listener in `reply`.
    plugins.popups = std::make_shared<Popups>(*this, "popups");
    plugins.flurry = std::make_shared<Flurry>(*this, "flurry");
    plugins.googleAnalytics = std::make_shared<GoogleAnalytics>(*this, "googleAnalytics");
    plugins.admob = std::make_shared<Adverts>(*this, "admob");
    plugins.adcolony = std::make_shared<Adverts>(*this, "adcolony");
    plugins.chartboost = std::make_shared<Adverts>(*this, "chartboost");
    plugins.revmob = std::make_shared<Adverts>(*this, "revmob");
    plugins.unityAds = std::make_shared<Adverts>(*this, "unityAds");
    plugins.gameCentre = std::make_shared<GameNetwork>(*this, "gameCentre");
    plugins.googlePlayGames = std::make_shared<GameNetwork>(*this, "googlePlayGames");
    plugins.deviceId = std::make_shared<DeviceId>(*this, "deviceId");
}

} // namespace platform::test
