/*
 * Puts the advert plugins behind one provider interface and lets a game use adverts by names of
 * its own. A provider's init picks its settings out of a configuration and starts the plugin,
 * whose events come back to the provider and go out again as AdvertEvent. Adverts looks a name up
 * in its definitions and passes the call to the Admob provider, with the record's type as the
 * placement. A provider has to be initialised before the common load and show do anything.
 */
#include "quimble/systems/adverts.hpp"

#include "quimble/core.hpp"

namespace quimble {
namespace {

using namespace platform;

/// Copies those of the keys that are there; true when all were.
bool copyKeys(const Json& from, const std::vector<std::string>& keys, Json& to) {
    bool hasAll = true;
    for (const std::string& key : keys) {
        // A key set to null counts as missing. The loop goes on after a missing key, so the later
        // ones are still copied.
        if (const Json& value = json::at(from, key); value.is_null())
            hasAll = false;
        else
            to[key] = value;
    }
    return hasAll;
}

std::string typeOf(const Json& record) {
    return json::get(record, "type", "");
}

} // namespace

void AdvertProvider::init(const Json& config) {
    Json params = Json::object();
    // The result is ignored here, since optional keys may be missing.
    copyKeys(config, keys_.optional, params);
    // Without the plugin, or with a required key missing, init returns quietly and the provider
    // stays unusable. Keys that differ by platform are read from the part of the configuration
    // named after the current platform: Admob's appId comes from there, its testMode from the top
    // level.
    if (!plugin_ || !copyKeys(config, keys_.required, params) ||
        !copyKeys(json::at(config, core().system.getPlatform()), keys_.perPlatform, params))
        return;
    const auto onEvent = [this](const Json& event) {
        // The provider handles its init event before the event is sent out, so listeners find it
        // already up to date.
        if (json::at(event, "phase") == "init")
            onInit(event);
        runtime::dispatch(AdvertEvent{event});
    };
    plugin_->init(scope_.guard(onEvent), params);
}

std::optional<bool> AdvertProvider::isLoaded(const std::string& placement) const {
    // No value means that there is no plugin, which differs from false, an advert that is not
    // loaded.
    return plugin_ ? std::optional(plugin_->isLoaded(placement)) : std::nullopt;
}

void AdvertProvider::load(const std::string& placement, const Json& params) {
    // A call that comes too early is dropped, not queued.
    if (initiated_)
        plugin_->load(placement, params);
}

void AdvertProvider::show(const std::string& placement, const Json& params) {
    if (initiated_)
        plugin_->show(placement, params);
}

Admob::Admob() : AdvertProvider("admob", Plugins::get().admob, {.perPlatform = {"appId"}, .optional = {"testMode"}}) {}

void Admob::hide() {
    if (plugin_)
        plugin_->hide({});
}

std::optional<double> Admob::height() const {
    return plugin_ ? std::optional(plugin_->height()) : std::nullopt;
}

void Admob::onInit(const Json& event) {
    // The base must go first: loadAll ends in load, which does nothing until initiated_ is set.
    // Loading everything here makes up for calls dropped before.
    AdvertProvider::onInit(event);
    // A game may use Admob without making Adverts.
    if (core().adverts)
        core().adverts->loadAll();
}

AdColony::AdColony()
    : AdvertProvider("adcolony", Plugins::get().adcolony,
                     {.required = {"appId", "adZones"}, .optional = {"adOrientation", "userId", "debugLogging"}}) {}

Json AdColony::getInfoForZone(const std::string& zone) const {
    // A null value when there is no plugin.
    return plugin_ ? plugin_->getInfoForZone(zone) : Json();
}

Chartboost::Chartboost()
    : AdvertProvider("chartboost", Plugins::get().chartboost,
                     {.required = {"appId", "appSig"}, .optional = {"autoCacheAds", "customId"}}) {
    scope_.listen<KeyEvent>([this](const KeyEvent& key) {
        // The result is true only for a release of the back key on Android that the plugin says it
        // has used.
        return key.keyName == "back" && key.phase == KeyPhase::Up && core().system.isAndroid() && plugin_ &&
               plugin_->onBackPressed();
    });
}

RevMob::RevMob() : AdvertProvider("revmob", Plugins::get().revmob, {.perPlatform = {"appId"}}) {
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        // Each return to the application starts a session, whether or not init has run.
        if (event.type == SystemEventType::ApplicationResume)
            startSession();
    });
}

void RevMob::load(const std::string& placement, const Json& options) {
    // Unlike the common load, this one needs only the plugin and does not wait for initiated_.
    if (plugin_)
        plugin_->load(placement, options);
}

void RevMob::show(const std::string& placement, const Json& options) {
    Json aligned = json::members(options);
    // emplace leaves an existing key alone, so "top" applies only when the caller gave no yAlign.
    aligned.emplace("yAlign", "top");
    AdvertProvider::show(placement, aligned);
}

void RevMob::hide(const std::string& placement) {
    if (plugin_)
        plugin_->hide(placement);
}

void RevMob::startSession() {
    if (plugin_)
        plugin_->startSession();
}

void RevMob::onInit(const Json& event) {
    // After a failed start the base is not told, so show goes on doing nothing. The event itself
    // is still sent out by the callback in init.
    if (!json::isSet(json::at(event, "isError")))
        AdvertProvider::onInit(event);
}

UnityAds::UnityAds()
    : AdvertProvider("unityads", Plugins::get().unityAds, {.required = {"gameId"}, .optional = {"testMode"}}) {}

Adverts::Adverts() : Service("adverts") {
    scope_.listen<AdvertEvent>([this](const AdvertEvent& event) { advert(event); });
}

void Adverts::registerProvider(std::string_view provider, const Json& config) {
    // Providers that the game has not made are null here and are skipped. A name that matches none
    // of the rest does nothing.
    const std::array<AdvertProvider*, 3> wrappers{core().chartboost.get(), core().revmob.get(), core().admob.get()};
    for (AdvertProvider* wrapper : wrappers) {
        if (wrapper && wrapper->name == provider)
            wrapper->init(config);
    }
}

void Adverts::load(std::string_view advert) {
    if (const auto record = admobRecord(advert)) {
        // The record's id holds one advert unit for each platform, and the current platform's is
        // taken.
        Json params{{"adUnitId", json::at(*record, "id", core().system.getPlatform())}};
        copyKeys(*record, {"childSafe", "designedForFamilies", "keywords"}, params);
        // The pointer needs no test, because admobRecord gives a record only when the Admob
        // provider exists.
        core().admob->load(typeOf(*record), params);
    }
}

void Adverts::loadAll() {
    for (const auto& [advert, definition] : definitions_)
        load(advert);
}

void Adverts::show(std::string_view advert) {
    if (const auto record = admobRecord(advert)) {
        Json params = Json::object();
        copyKeys(*record, {"y", "bgColor"}, params);
        core().admob->show(typeOf(*record), params);
    }
}

void Adverts::hide(std::string_view advert) {
    // The name only decides whether there is an Admob record; the provider's hide takes no
    // placement.
    if (admobRecord(advert))
        core().admob->hide();
}

std::optional<bool> Adverts::isLoaded(std::string_view advert) const {
    const auto record = admobRecord(advert);
    // No value can mean an unknown name, a definition without an Admob record, or no provider or
    // plugin.
    return record ? core().admob->isLoaded(typeOf(*record)) : std::nullopt;
}

std::optional<Json> Adverts::admobRecord(std::string_view advert) const {
    // An unknown name becomes a null value, which is no object, so it ends as an empty result like
    // a definition without an Admob part.
    const Json record = json::at(lookUp(definitions_, advert).value_or(Json()), ADMOB);
    return record.is_object() && core().admob ? std::make_optional(record) : std::nullopt;
}

} // namespace quimble
