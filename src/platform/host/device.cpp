/*
 * Answers what kind of device the run stands for, from a fixed table of profiles. `Device` looks
 * its profile up once by name and keeps a reference to it, and the functions in `device` work on
 * the current `Device`. A request to exit is just recorded there; the platform acts on it at the
 * end of a step.
 */
#include "platform/host/device.hpp"

#include "platform/host/options.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace platform {
namespace {

constexpr Insets notched{.left = 36, .bottom = 17, .right = 36};
constexpr Insets overscan{.top = 18, .left = 27, .bottom = 18, .right = 27};

// The values follow the order of the fields in `DeviceProfile`. A row that stops early has no
// insets and is no simulator; the last row writes out empty insets to reach `isSimulator`.
constexpr std::array<DeviceProfile, 8> profiles{{
    {"macos", PlatformId::MacOS, "Mac OS X", "apple", "Apple", "Desktop", "x86_64"},
    {"windows", PlatformId::Win32, "Win", "windows", "unknown", "Desktop", "x64"},
    {"iphone", PlatformId::IOS, "iPhone OS", "apple", "Apple", "iPhone", "iPhone10,3", notched},
    {"ipad", PlatformId::IOS, "iPhone OS", "apple", "Apple", "iPad", "iPad7,5"},
    {"android", PlatformId::Android, "Android", "google", "Google", "Pixel", "ARM Neon"},
    {"kindle", PlatformId::Android, "Android", "amazon", "Amazon", "Kindle Fire", "ARM Neon"},
    {"tv", PlatformId::TvOS, "tvOS", "apple", "Apple", "Apple TV", "AppleTV5,3", overscan},
    {"simulator", PlatformId::MacOS, "Mac OS X", "none", "Apple", "Desktop", "x86_64", {}, true},
}};

// The reference points into the constant table, so it stays valid for the whole run.
const DeviceProfile& findProfile(std::string_view name) {
    const auto found = std::ranges::find(profiles, name, &DeviceProfile::name);
    if (found == profiles.end())
        throw StartError("there is no device profile \"" + std::string(name) + "\"");
    return *found;
}

} // namespace

std::vector<std::string> DeviceProfile::names() {
    std::vector<std::string> all;
    for (const DeviceProfile& profile : profiles)
        all.emplace_back(profile.name);
    return all;
}

std::string_view DeviceProfile::platformId() const {
    // In the order of `PlatformId`, whose value is the index: `Android` is 3 and gives "android".
    // A new platform needs a name here, or `at` throws.
    constexpr std::array ids{"macos", "win32", "ios", "android", "tvos"};
    return ids.at(static_cast<std::size_t>(platform));
}

Device::Device(std::string_view profileName) : profile(findProfile(profileName)) {}

namespace device {

const DeviceProfile& profile() {
    return Device::get().profile;
}

std::optional<std::string> getInfo(std::string_view property) {
    const DeviceProfile& device = profile();
    const std::map<std::string_view, std::string_view> properties{
        {"appName", "Hollowmere"},
        {"appVersionString", "1.0.0"},
        {"architectureInfo", device.architectureInfo},
        {"environment", device.environment()},
        {"manufacturer", device.manufacturer},
        {"model", device.model},
        {"name", device.name},
        {"platform", device.platformId()},
        {"platformName", device.platformName},
        {"targetAppStore", device.targetAppStore},
    };
    const auto found = properties.find(property);
    return found == properties.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void requestExit() {
    // `Exit` grows from `No` to `Forced`, so the larger value wins and a request after `forceExit`
    // cannot bring the exit event back.
    Device::get().exit = std::max(Device::get().exit, Device::Exit::Requested);
}

void forceExit() {
    Device::get().exit = Device::Exit::Forced;
}

} // namespace device
} // namespace platform
