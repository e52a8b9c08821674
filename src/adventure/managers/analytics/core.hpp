#pragma once

#include "adventure/manager.hpp"
#include "platform/native/plugins.hpp"

namespace adventure::managers {

/// Passes events and screen names to the configured analytics service. On a desktop it sends nothing.
class Analytics : public ManagerOf<Analytics> {
public:
    struct Provider {
        static constexpr std::string_view Flurry = "flurry";
        static constexpr std::string_view Google = "google";
    };

    Analytics();

    void logEvent(const std::string& name, const Json& detail, const Json& label = {}, const Json& value = {});
    void logScreenName(const std::string& name);

private:
    // At most one of the two is in use.
    std::shared_ptr<FlurryPlugin> flurry_;
    std::shared_ptr<GoogleAnalyticsPlugin> google_;
};

} // namespace adventure::managers
