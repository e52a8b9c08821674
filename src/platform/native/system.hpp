#pragma once

#include "platform/base/current.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// What the program has asked of the system around it. A desktop has no motor and no status bar, so those are noted.
struct SystemRequests : Current<SystemRequests> {
    explicit SystemRequests(bool headless);

    /// Starts the desktop's opener. In a headless run it only adds to `openedUrls`.
    std::function<bool(const std::string& url)> opener;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    bool isStatusBarVisible = true;
};

namespace device {

/// Hands an address to the browser or the application that handles it; false when there is none.
bool openUrl(const std::string& url);
/// Whether something handles the address's scheme.
bool canOpenUrl(const std::string& url);
void vibrate();
void setStatusBarVisible(bool visible);

} // namespace device
} // namespace platform
