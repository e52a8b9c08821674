/*
 * Looks up the pop-up plug-in at each call, so one that the host puts in later is used from then
 * on.
 */
#include "platform/native/plugins.hpp"

namespace platform::native {

bool canShowPopup(Popup popup, const std::string& service) {
    const auto& plugin = Plugins::get().popups;
    return plugin && plugin->canShow(popup, service);
}

void showPopup(Popup popup, const PopupOptions& options) {
    if (const auto& plugin = Plugins::get().popups)
        plugin->show(popup, options);
}

} // namespace platform::native
