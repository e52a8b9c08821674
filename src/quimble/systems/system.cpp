/*
 * Tells which device and store the build runs for, and uses the answers to build store links and
 * open store pages. Most answers are read from the device profile at each call, but the Android TV
 * one is kept, so launch arguments have to be registered before it is first asked for. App ids
 * likewise have to be registered before a link is wanted. A screen capture takes two calls:
 * `captureScreen` makes a hidden picture, and `saveCapture` writes it and disposes of it.
 */
#include "quimble/systems/system.hpp"

#include "platform/base/strings.hpp"
#include "platform/display/capture.hpp"
#include "platform/native/popups.hpp"
#include "platform/native/system.hpp"
#include "quimble/systems/utils.hpp"

namespace quimble {

using namespace platform;

bool System::isKindle() const {
    // "WFJWI" needs its own test because the "KF" prefix does not cover it.
    return isDevice() && (getModel() == "Kindle Fire" || getModel() == "WFJWI" || getModel().starts_with("KF"));
}

bool System::isAndroidTV() {
    // The first call settles the stored value, and arguments registered afterwards no longer
    // change it. The device check stays outside the stored value.
    if (!isAndroidTV_) {
        isAndroidTV_ =
            Utils::tableContains(launchArguments_.androidIntentCategories, "android.intent.category.LEANBACK_LAUNCHER");
    }
    return isDevice() && *isAndroidTV_;
}

void System::registerAppID(std::string_view store, AppID app) {
    // Lower-casing here has to match `getAppID`: "tvOS" is stored as "tvos" and found under either
    // spelling. Registering a store again replaces its app.
    appIDs_[strings::toLower(store)] = std::move(app);
}

std::optional<System::AppID> System::getAppID(std::string_view store) const {
    return lookUp(appIDs_, strings::toLower(store));
}

std::optional<std::string> System::getStoreLink() const {
    // The registered names differ from the target store's: "ios" serves "apple" and "android"
    // serves "google". A link needs both the matching target and a registered app.
    const std::string_view store = getTargetStore();
    if (const auto app = getAppID("ios"); app && store == "apple")
        return fmt::format("https://{}/us/app/{}/id{}?ls=1&mt=8", appleStoreHost, app->name, app->id);
    if (const auto app = getAppID("amazon"); app && store == "amazon")
        return "amzn://android?p=" + app->id;
    if (const auto app = getAppID("android"); app && store == "google")
        return fmt::format("https://{}/store/apps/details?id={}", googleStoreHost, app->id);
    if (const auto app = getAppID("none"); app && store == "none")
        return app->id;
    return std::nullopt;
}

void System::showAppStore() const {
    const auto idIf = [this](bool applies, std::string_view store) {
        const auto app = getAppID(store);
        // Fills in an id only for the platform it is running on, and only if one was registered.
        return applies && app ? std::optional(app->id) : std::nullopt;
    };
    // The native pop-up is preferred and the link is the fallback; with neither, nothing opens.
    if (native::canShowPopup(Popup::AppStore)) {
        native::showPopup(Popup::AppStore, {.iOSAppId = idIf(isIOS(), "ios"),
                                            .tvOSAppId = idIf(isAppleTV(), "tvOS"),
                                            .androidAppPackageName = idIf(isAndroid(), "android"),
                                            .supportedAndroidStores = {"google", "amazon"}});
    } else if (const auto link = getStoreLink()) {
        device::openUrl(*link);
    }
}

ImageHandle System::captureScreen() const {
    ImageHandle image = display::captureScreen();
    // Hidden at once so that the capture does not cover the game.
    image->isVisible = false;
    return image;
}

std::optional<FilePath> System::saveCapture(const ImageHandle& image, BaseDir base) const {
    // The name has whole seconds, so two captures saved to the same place within one second share
    // a file name.
    const FilePath file{fmt::format("{}.jpg", Clock::epochSeconds()), base};
    // The picture is shown just for the save and hidden again straight after.
    image->isVisible = true;
    const bool isSaved = display::save(image, file);
    image->isVisible = false;
    // Removal is scheduled whether or not the save worked, so the caller should not use the
    // picture again. The lambda's copy of the handle keeps it alive until the timer fires.
    image->own(timer::performWithDelay(250, [image] { image->removeSelf(); }));
    return isSaved ? std::optional(file) : std::nullopt;
}

} // namespace quimble
