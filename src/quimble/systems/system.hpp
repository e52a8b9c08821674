#pragma once

#include "platform/display/image.hpp"
#include "platform/host/device.hpp"
#include "quimble/service.hpp"

namespace quimble {

/// Questions about the device and the store that the build is for.
class System : public Service {
public:
    /// Only the store "ios" needs the name.
    struct AppID {
        std::string id;
        std::string name;
    };

    struct LaunchArguments {
        std::vector<std::string> androidIntentCategories;
    };

    /// Settings for `getStoreLink`.
    std::string appleStoreHost = "apps.apple.com";
    std::string googleStoreHost = "play.google.com";

    System() : Service("system") {}

    std::string_view getPlatformName() const { return platform::device::profile().platformName; }
    std::string_view getPlatform() const { return platform::device::profile().platformId(); }
    std::string_view getEnvironment() const { return platform::device::profile().environment(); }
    std::string_view getModel() const { return platform::device::profile().model; }
    std::string_view getTargetStore() const { return platform::device::profile().targetAppStore; }
    std::string getVersion() const { return *platform::device::getInfo("appVersionString"); }

    bool isDevice() const { return getEnvironment() == "device"; }
    bool isSimulator() const { return getEnvironment() == "simulator"; }
    bool isIOS() const { return isDevice() && getPlatformName() == "iPhone OS"; }
    bool isAppleTV() const { return isDevice() && getPlatformName() == "tvOS"; }
    bool isAndroid() const { return isDevice() && getPlatformName() == "Android"; }
    bool isOSX() const { return getPlatformName() == "Mac OS X"; }
    bool isWindows() const { return getPlatformName() == "Win"; }
    bool isKindle() const;
    bool isAmazonTV() const { return isDevice() && getModel() == "AFTB"; }
    /// Worked out from the launch arguments at the first call, and kept.
    bool isAndroidTV();
    bool isTV() { return isAppleTV() || isAmazonTV() || isAndroidTV(); }
    bool isDesktop() const { return isOSX() || isWindows(); }
    bool isMobile() const { return isIOS() || isAndroid(); }

    void registerLaunchArguments(LaunchArguments arguments) { launchArguments_ = std::move(arguments); }
    /// Store names are matched without regard to case.
    void registerAppID(std::string_view store, AppID app);
    std::optional<AppID> getAppID(std::string_view store) const;
    std::optional<std::string> getStoreLink() const;
    void showAppStore() const;

    /// The picture starts hidden.
    platform::ImageHandle captureScreen() const;
    /// Saves a capture as a JPEG named after the time, and removes it shortly after. Nothing when it was not written.
    std::optional<platform::FilePath> saveCapture(const platform::ImageHandle& image,
                                                  platform::BaseDir base = platform::BaseDir::Temporary) const;
    void requestExit() const { platform::device::requestExit(); }

private:
    Named<AppID> appIDs_;
    LaunchArguments launchArguments_;
    std::optional<bool> isAndroidTV_;
};

} // namespace quimble
