#pragma once

#include "platform/native/plugins.hpp"
#include "quimble/service.hpp"

// Wrappers of small outside services. Without its plug-in, an operation does nothing.
namespace quimble {

/// One interface over two analytics services. What is logged before the service is ready is dropped.
class Analytics : public Service {
public:
    static constexpr std::string_view FLURRY = "flurry";
    static constexpr std::string_view GOOGLE = "google";

    Analytics() : Service("analytics") {}

    void init(std::string_view provider, const Json& params, platform::PluginListener listener = {});
    bool isInitiated() const { return initiated_; }
    const std::optional<std::string>& getProviderName() const { return providerName_; }

    void logEvent(const std::string& event, const Json& params = {}) const;
    void logScreenName(const std::string& screen) const;
    void startTimedEvent(const std::string& event, const Json& params = {}) const;
    void endTimedEvent(const std::string& event, const Json& params = {}) const;

private:
    /// The plug-in, when it is the chosen one and ready.
    platform::FlurryPlugin* flurry() const;
    platform::GoogleAnalyticsPlugin* google() const;

    std::optional<std::string> providerName_;
    bool initiated_ = false;
    platform::Scope scope_;
};

/// The device's share pop-up.
class Social : public Service {
public:
    Social() : Service("social") {}

    bool canShowPopup(const std::string& service) const;
    void showPopup(const std::string& service, const std::string& message, std::optional<platform::FilePath> image = {},
                   const std::string& url = {}, platform::PopupListener callback = {}) const;
};

/// The device's identifier.
class UUID : public Service {
public:
    UUID() : Service("uuid") {}

    std::optional<std::string> get() const;
    /// These set the plug-in's opt-out switch to true and to false, and give its answer.
    std::optional<bool> enable() const;
    std::optional<bool> disable() const;
};

} // namespace quimble
