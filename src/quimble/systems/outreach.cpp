/*
 * Routes analytics, sharing and device identifier calls to native plug-ins, which are looked up at
 * each call and not stored. For analytics, `init` picks one provider, and the logging methods then
 * go through `flurry()` and `google()`, of which at most one is non-null. Until the chosen
 * provider is ready both are null, so `init` has to come first. The sharing and identifier classes
 * keep no state of their own.
 */
#include "quimble/systems/outreach.hpp"

namespace quimble {

using namespace platform;

void Analytics::init(std::string_view provider, const Json& params, PluginListener listener) {
    // The name is stored before any check, so `getProviderName` also reports a provider that is
    // unknown or has no plug-in. Readiness is told by `initiated_`.
    providerName_ = provider;
    const Plugins& plugins = Plugins::get();
    if (provider == FLURRY && plugins.flurry) {
        const auto onEvent = [this, listener = std::move(listener)](const Json& event) {
            // Flurry becomes ready with its "init" event, not when `init` returns. The `||` keeps
            // the flag through later events, and setting it before the listener runs lets the
            // listener log straight away.
            initiated_ = initiated_ || json::at(event, "phase") == "init";
            if (listener)
                listener(event);
        };
        plugins.flurry->init(scope_.guard(onEvent), params);
    } else if (provider == GOOGLE && plugins.googleAnalytics) {
        const auto appName = json::get<std::string>(params, "appName");
        const auto trackingID = json::get<std::string>(params, "trackingID");
        // Both settings are required; with one missing the plug-in is not started and logging
        // stays off. Google counts as ready at once, and the listener is not used on this path.
        if (appName && trackingID) {
            plugins.googleAnalytics->init(*appName, *trackingID);
            initiated_ = true;
        }
    }
}

void Analytics::logEvent(const std::string& event, const Json& params) const {
    if (flurry())
        flurry()->logEvent(event, params);
    else if (google())
        google()->logEvent(event, json::at(params, "action"), json::at(params, "label"), json::at(params, "value"));
}

void Analytics::logScreenName(const std::string& screen) const {
    if (flurry())
        logEvent("screen", {{"location", screen}});
    else if (google())
        google()->logScreenName(screen);
}

void Analytics::startTimedEvent(const std::string& event, const Json& params) const {
    // Timed events go to Flurry alone; under Google both the start and the end do nothing.
    if (flurry())
        flurry()->startTimedEvent(event, params);
}

void Analytics::endTimedEvent(const std::string& event, const Json& params) const {
    if (flurry())
        flurry()->endTimedEvent(event, params);
}

FlurryPlugin* Analytics::flurry() const {
    // Checking the name as well as the flag keeps the two providers apart. The pointer is borrowed
    // from the plug-in registry, so use it at once and do not store it.
    return initiated_ && providerName_ == FLURRY ? Plugins::get().flurry.get() : nullptr;
}

GoogleAnalyticsPlugin* Analytics::google() const {
    return initiated_ && providerName_ == GOOGLE ? Plugins::get().googleAnalytics.get() : nullptr;
}

bool Social::canShowPopup(const std::string& service) const {
    return native::canShowPopup(Popup::Social, service);
}

void Social::showPopup(const std::string& service, const std::string& message, std::optional<FilePath> image,
                       const std::string& url, PopupListener callback) const {
    // When the pop-up cannot be shown the callback is not called, so a caller that needs an answer
    // should ask `canShowPopup` first.
    if (canShowPopup(service)) {
        native::showPopup(Popup::Social, {.service = service,
                                          .message = message,
                                          .image = std::move(image),
                                          .url = url,
                                          .listener = std::move(callback)});
    }
}

std::optional<std::string> UUID::get() const {
    const auto& plugin = Plugins::get().deviceId;
    return plugin ? std::optional(plugin->getValue()) : std::nullopt;
}

std::optional<bool> UUID::enable() const {
    const auto& plugin = Plugins::get().deviceId;
    // Nothing means that there is no plug-in, while false is the plug-in's own answer.
    return plugin ? std::optional(plugin->setOptOut(true)) : std::nullopt;
}

std::optional<bool> UUID::disable() const {
    const auto& plugin = Plugins::get().deviceId;
    return plugin ? std::optional(plugin->setOptOut(false)) : std::nullopt;
}

} // namespace quimble
