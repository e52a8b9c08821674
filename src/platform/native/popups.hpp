#pragma once

#include "platform/files/files.hpp"

#include <functional>

namespace platform {

enum class Popup { RateApp, AppStore, Mail, Social, Twitter };

/// How a share pop-up ended.
struct PopupResult {
    /// "sent", "cancelled" or another word of the device's.
    std::string action;
    std::optional<std::string> limitReached;
};

using PopupListener = std::function<void(const PopupResult&)>;

/// Each pop-up reads the fields that concern it.
struct PopupOptions {
    std::optional<std::string> iOSAppId;
    std::optional<std::string> tvOSAppId;
    std::optional<std::string> nookAppEAN;
    std::optional<std::string> androidAppPackageName;
    std::vector<std::string> supportedAndroidStores;

    std::string to;
    std::string subject;
    std::string body;
    std::optional<FilePath> attachment;

    /// Empty for the share sheet of all services.
    std::string service;
    std::string message;
    std::optional<FilePath> image;
    std::string url;
    PopupListener listener;
};

/// The device's rating, app-page, mail and share pop-ups.
class PopupPlugin {
public:
    virtual ~PopupPlugin() = default;
    virtual bool canShow(Popup popup, const std::string& service) = 0;
    virtual void show(Popup popup, const PopupOptions& options) = 0;
};

namespace native {

/// False without the plug-in.
bool canShowPopup(Popup popup, const std::string& service = {});
/// Nothing happens without the plug-in.
void showPopup(Popup popup, const PopupOptions& options);

} // namespace native
} // namespace platform
