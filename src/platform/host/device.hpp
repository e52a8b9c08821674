#pragma once

#include "platform/base/current.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PlatformId { MacOS, Win32, IOS, Android, TvOS };

/// Margins of the content area that a notch or a television's edge may hide, in content units.
struct Insets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

/// What a kind of device answers about itself.
struct DeviceProfile {
    std::string_view name;
    PlatformId platform;
    std::string_view platformName;
    std::string_view targetAppStore;
    std::string_view manufacturer;
    std::string_view model;
    std::string_view architectureInfo;
    Insets safeArea;
    bool isSimulator = false;

    static std::vector<std::string> names();

    /// "macos", "win32", "ios", "android" or "tvos".
    std::string_view platformId() const;
    /// "simulator" or "device".
    std::string_view environment() const { return isSimulator ? "simulator" : "device"; }
    bool isDesktop() const { return platform == PlatformId::MacOS || platform == PlatformId::Win32; }
};

enum class SystemEventType {
    ApplicationStart,
    ApplicationSuspend,
    ApplicationResume,
    ApplicationExit,
    ApplicationOpen,
};

/// A runtime event about the application as a whole.
struct SystemEvent {
    SystemEventType type;
};

/// The device that this run stands for, and what the program has asked of it.
struct Device : Current<Device> {
    enum class Exit { No, Requested, Forced };

    /// Throws `StartError` for an unknown profile.
    explicit Device(std::string_view profileName);

    const DeviceProfile& profile;
    Exit exit = Exit::No;
};

namespace device {

const DeviceProfile& profile();
/// A property by name, such as "platform", "model" or "appVersionString".
std::optional<std::string> getInfo(std::string_view property);

/// Ends the run after this frame, as closing the window does.
void requestExit();
/// Ends the run after this frame without the exit event.
void forceExit();

} // namespace device
} // namespace platform
