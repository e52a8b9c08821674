#pragma once

#include "platform/native/plugins.hpp"
#include "quimble/service.hpp"

// Advertising. A game makes the systems it uses and stores them on the core.
namespace quimble {

/// The runtime event that passes on whatever a provider's plug-in reports.
struct AdvertEvent {
    Json record;
};

/// What the providers share. Without its plug-in an operation does nothing, and a query gives nothing.
class AdvertProvider : public Service {
public:
    /// The keys of the configuration that a provider's plug-in takes.
    struct Keys {
        /// Read from the record of the current platform, and required.
        std::vector<std::string> perPlatform;
        std::vector<std::string> required;
        std::vector<std::string> optional;
    };

    void init(const Json& config);
    bool isInitiated() const { return initiated_; }
    std::optional<bool> isLoaded(const std::string& placement) const;
    /// These two wait until the provider is initiated; nothing is queued.
    virtual void load(const std::string& placement, const Json& params = {});
    virtual void show(const std::string& placement, const Json& params = {});

protected:
    AdvertProvider(std::string_view systemName, std::shared_ptr<platform::AdvertPlugin> plugin, Keys keys)
        : Service(systemName), plugin_(std::move(plugin)), keys_(std::move(keys)) {}

    virtual void onInit(const Json&) { initiated_ = true; }

    const std::shared_ptr<platform::AdvertPlugin> plugin_;
    platform::Scope scope_;

private:
    Keys keys_;
    bool initiated_ = false;
};

class Admob : public AdvertProvider {
public:
    Admob();

    void hide();
    std::optional<double> height() const;

private:
    void onInit(const Json& event) override;
};

class AdColony : public AdvertProvider {
public:
    AdColony();

    /// This network loads an advert by showing it.
    void load(const std::string& zone, const Json& params = {}) override { show(zone, params); }
    Json getInfoForZone(const std::string& zone) const;
};

/// Offers the back key to its adverts first.
class Chartboost : public AdvertProvider {
public:
    Chartboost();
};

class RevMob : public AdvertProvider {
public:
    RevMob();

    /// Does not wait for the provider to be initiated.
    void load(const std::string& placement, const Json& options = {}) override;
    /// At the top, unless the options give a `yAlign`.
    void show(const std::string& placement, const Json& options = {}) override;
    void hide(const std::string& placement);
    void startSession();

private:
    void onInit(const Json& event) override;
};

class UnityAds : public AdvertProvider {
public:
    UnityAds();
};

/// Adverts by name. Only a definition's `admob` record is acted on; the other providers are driven directly.
class Adverts : public Service {
public:
    static constexpr std::string_view CHARTBOOST = "chartboost";
    static constexpr std::string_view ADMOB = "admob";
    static constexpr std::string_view UNITY = "unity";
    static constexpr std::string_view ADCOLONY = "adcolony";
    static constexpr std::string_view REVMOB = "revmob";

    Adverts();

    void registerProvider(std::string_view provider, const Json& config);
    void add(const std::string& advert, Json definition) { definitions_[advert] = std::move(definition); }
    void load(std::string_view advert);
    void loadAll();
    void show(std::string_view advert);
    void hide(std::string_view advert);
    std::optional<bool> isLoaded(std::string_view advert) const;
    /// Hears what every provider reports, and leaves it to the game.
    void advert(const AdvertEvent&) {}

private:
    /// Nothing also when the game has made no wrapper to hand it to.
    std::optional<Json> admobRecord(std::string_view advert) const;

    Named<Json> definitions_;
    platform::Scope scope_;
};

} // namespace quimble
