/*
 * Chooses a provider from the game's configuration at construction and passes later events to it.
 * On a desktop, or when the provider's settings or plugin are missing, both pointers stay empty
 * and logging does nothing.
 */
#include "adventure/managers/analytics/core.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/system/callbacks.hpp"

namespace adventure::managers {

Analytics::Analytics() : ManagerOf("analytics") {
    if (System_IsDesktop())
        return;
    const Json& params = json::at(Config_GetValue("game"), "analytics");
    const std::string provider = json::get(params, "provider", "");
    // The key is looked up under the current app store, so Flurry stays off in a store that has
    // none.
    const auto apiKey = json::get<std::string>(json::at(params, "apiKey"), System_GetAppStore());
    const auto appName = json::get<std::string>(params, "appName");
    const auto trackingID = json::get<std::string>(params, "trackingID");
    const Plugins& plugins = Plugins::get();

    if (provider == Provider::Flurry && apiKey && plugins.flurry) {
        flurry_ = plugins.flurry;
        flurry_->init([](const Json&) {}, {{"apiKey", *apiKey}});
    } else if (provider == Provider::Google && appName && trackingID && plugins.googleAnalytics) {
        google_ = plugins.googleAnalytics;
        google_->init(*appName, *trackingID);
    }
}

void Analytics::logEvent(const std::string& name, const Json& detail, const Json& label, const Json& value) {
    if (flurry_)
        flurry_->logEvent(name, detail);
    if (google_)
        google_->logEvent(name, detail, label, value);
}

void Analytics::logScreenName(const std::string& name) {
    // Without Google a screen becomes an ordinary event: "menu" is logged as `screen` with "menu"
    // under `screenName`.
    if (google_)
        google_->logScreenName(name);
    else
        logEvent("screen", {{"screenName", name}});
}

} // namespace adventure::managers
