/*
 * Puts the device layer, the native dialogs and the game's configuration behind plain functions.
 * The platform queries read the device profile, and other functions branch on them or use the
 * store's name as a key to ids and links. Store requests pass through showStorePopup, which fills
 * in missing ids, then through System_CanShowPopup and System_ShowPopup, where the listener is
 * wrapped before it reaches the native side.
 */
#include "adventure/managers/system/callbacks.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/cursor/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/scene_hold.hpp"
#include "adventure/utils.hpp"
#include "platform/display/capture.hpp"
#include "platform/host/device.hpp"
#include "platform/native/activity_indicator.hpp"
#include "platform/native/system.hpp"

namespace adventure::Callbacks {
namespace {

// An id filed under "ios" wins over one under "apple". showStorePopup looks only under "apple", so
// a caller that wants this order passes the result in.
OptionalText iOSAppId() {
    const OptionalText id = Game_GetAppID("ios");
    return id ? id : Game_GetAppID("apple");
}

// Fills in this app's ids where none are given.
void showStorePopup(Popup popup, PopupOptions ids) {
    if (!ids.iOSAppId)
        ids.iOSAppId = Game_GetAppID("apple");
    if (!ids.nookAppEAN)
        ids.nookAppEAN = Game_GetAppID("nook");
    // Off Android a package name is dropped even if the caller gave one. On Android a given name
    // stays, and a missing one is looked up under the current store, so each store can have its
    // own id.
    if (!System_IsAndroid())
        ids.androidAppPackageName.reset();
    else if (!ids.androidAppPackageName)
        ids.androidAppPackageName = Game_GetAppID(System_GetAppStore());
    // Replaces any list the caller passed; only the ids are the caller's to choose.
    ids.supportedAndroidStores = Game_GetSupportedStores();
    if (System_CanShowPopup(popup))
        System_ShowPopup(popup, std::move(ids));
}

// A setting that is missing or not a text opens nothing.
void openConfiguredUrl(const Json& url) {
    if (const auto address = json::as<std::string>(url))
        System_OpenUrl(*address);
}

} // namespace

OptionalText System_GetInfo(std::string_view property) {
    return device::getInfo(property);
}

std::string System_GetPlatformName() {
    return std::string(device::profile().platformName);
}

std::string System_GetPlatform() {
    return std::string(device::profile().platformId());
}

std::string System_GetEnvironment() {
    return std::string(device::profile().environment());
}

bool System_IsSimulator() {
    return device::profile().isSimulator;
}

bool System_IsDesktop() {
    return device::profile().isDesktop();
}

bool System_IsWindows() {
    return device::profile().platform == PlatformId::Win32;
}

bool System_IsOSX() {
    return device::profile().platform == PlatformId::MacOS;
}

bool System_IsIOS() {
    return device::profile().platform == PlatformId::IOS;
}

bool System_IsAndroid() {
    return device::profile().platform == PlatformId::Android;
}

// tvOS is a platform of its own here: System_IsIOS is false on it, so the iOS branch of
// System_GetAppStoreLink does not apply.
bool System_IsAppleTV() {
    return device::profile().platform == PlatformId::TvOS;
}

// The result doubles as a key into the app ids, `otherGameLinks` and `hosts`, so the configuration
// must spell its keys the same way.
std::string System_GetAppStore() {
    return std::string(device::profile().targetAppStore);
}

std::string System_GetAppName() {
    return System_GetInfo("appName").value_or("");
}

std::string System_GetVersionString() {
    return System_GetInfo("appVersionString").value_or("");
}

// Every device that can run the renderer has high-precision fragment shaders.
bool System_ShadersSupported() {
    return true;
}

void System_Vibrate() {
    if (!System_IsDesktop())
        device::vibrate();
}

void System_ShowActivityIndicator() {
    native::setActivityIndicator(true);
}

void System_HideActivityIndicator() {
    native::setActivityIndicator(false);
}

// The buttons come by value so that their labels can be translated in place. The game's name, when
// it stands in for the title, is translated too.
Task System_ShowAlert(const OptionalText& title, const std::string& message, std::vector<std::string> buttons,
                      AlertListener listener) {
    for (std::string& label : buttons)
        label = Language_Translate(label);
    return native::showAlert(
        {Language_Translate(title.value_or(Game_GetName())), Language_Translate(message), std::move(buttons)},
        holdingScenes(std::move(listener)));
}

void System_RequestExit() {
    device::requestExit();
}

void System_ForceExit() {
    // Must come before the exit, which would leave the slot unrecorded.
    Game_SaveLastSaveSlot();
    device::forceExit();
}

void System_NewScreenshot(std::optional<BaseDir> base) {
    // Hiding the cursor keeps it out of the picture, and remembering its state stops a cursor that
    // was already hidden from appearing afterwards.
    const bool hadCursor = Cursor_IsVisible();
    if (hadCursor)
        Cursor_Hide();
    const CaptureOptions screen{.region = display::contentBounds(), .background = colours::black};
    if (base)
        display::save(display::stage(), {"screenshot-" + std::to_string(Clock::epochSeconds()) + ".png", *base},
                      screen);
    else
        display::saveToPhotoLibrary(display::stage(), screen);
    if (hadCursor)
        Cursor_Show();
}

void System_WriteFile(const std::string& name, std::string_view text, BaseDir base) {
    Utils::writeFile(name, text, base);
}

OptionalText System_ReadFile(const std::string& name, BaseDir base) {
    return Utils::readFile(name, base);
}

bool System_CanShowPopup(Popup popup, const std::string& service) {
    return native::canShowPopup(popup, service);
}

void System_ShowPopup(Popup popup, PopupOptions options) {
    options.listener = holdingScenes(std::move(options.listener));
    native::showPopup(popup, options);
}

void System_RequestAppRating() {
    showStorePopup(Popup::RateApp, {.iOSAppId = iOSAppId()});
}

void System_RequestAppStore(PopupOptions ids) {
    showStorePopup(Popup::AppStore, std::move(ids));
}

void System_SendEmail(const std::string& to, const std::string& subject, const std::string& body,
                      const std::optional<FilePath>& attachment) {
    if (System_CanShowPopup(Popup::Mail))
        System_ShowPopup(Popup::Mail, {.to = to, .subject = subject, .body = body, .attachment = attachment});
}

void System_SendTweet(const std::string& message, const std::optional<FilePath>& image, const std::string& url,
                      PopupListener listener) {
    // Falls back to the Twitter popup without asking whether that one can be shown, so a popup is
    // requested on each call.
    System_ShowPopup(System_CanShowPopup(Popup::Social, "twitter") ? Popup::Social : Popup::Twitter,
                     {.service = "twitter", .message = message, .image = image, .url = url, .listener = listener});
}

void System_PostFacebookStatus(const std::string& message, const std::optional<FilePath>& image, const std::string& url,
                               PopupListener listener) {
    // Without the service the call does nothing, and the listener is not told.
    if (System_CanShowPopup(Popup::Social, "facebook")) {
        System_ShowPopup(Popup::Social,
                         {.service = "facebook", .message = message, .image = image, .url = url, .listener = listener});
    }
}

void System_ShareOnAndroid(const std::string& message, const std::optional<FilePath>& image, const std::string& url,
                           PopupListener listener) {
    System_ShowPopup(Popup::Social, {.message = message, .image = image, .url = url, .listener = listener});
}

bool System_OpenUrl(const std::string& url) {
    return device::openUrl(url);
}

void System_ShowOtherGames() {
    openConfiguredUrl(json::at(Config_GetValue("game"), "otherGameLinks", System_GetAppStore()));
}

void System_ShowNewsletter() {
    openConfiguredUrl(json::at(Config_GetValue("game"), "newsletter"));
}

// Builds the link from the host of the current store and the app's id. With id 42 on iOS the
// origin is followed by "/app/id42"; with id B1 on "amazon" it is followed by "/dp/B1". Without an
// id, or for another store, the website is the answer.
std::string System_GetAppStoreLink() {
    const Value links(json::at(Config_GetValue("build"), "links"));
    const std::string website = links["website"].valueOr("https://maker.example/");
    const std::string store = System_GetAppStore();
    const std::string origin = "https://" + links["hosts"][store].valueOr(store + ".example");
    const OptionalText id = System_IsIOS() ? iOSAppId() : Game_GetAppID(store);
    // Decided before any id is looked at: a desktop build gets the website or the `desktopStore`
    // setting, whether or not it has an id.
    if (System_IsDesktop())
        return store == "windows" ? website : links["desktopStore"].valueOr(website);
    if (id && System_IsIOS())
        return origin + "/app/id" + *id;
    if (id && store == "google")
        return origin + "/store/apps/details?id=" + *id;
    return id && store == "amazon" ? origin + "/dp/" + *id : website;
}

} // namespace adventure::Callbacks
