#include "platform/native/system.hpp"

#include "platform/base/log.hpp"
#include "platform/base/strings.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace platform {
namespace {

bool launchOpener(std::string url) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        logWarning("cannot open {}: {}: {}", url, program, std::generic_category().message(error));
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

SystemRequests::SystemRequests(bool headless) : opener(launchOpener) {
    if (headless) {
        opener = [this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        };
    }
}

namespace device {

bool canOpenUrl(const std::string& url) {
    // The opener cannot say in time whether it knows an app's own scheme, and callers have a web address to fall back
    // on.
    const std::string lower = strings::toLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
}

bool openUrl(const std::string& url) {
    return canOpenUrl(url) && SystemRequests::get().opener(url);
}

void vibrate() {
    ++SystemRequests::get().vibrations;
}

void setStatusBarVisible(bool visible) {
    SystemRequests::get().isStatusBarVisible = visible;
}

} // namespace device
} // namespace platform
