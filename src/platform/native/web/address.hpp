#pragma once

#include "platform/base/task.hpp"
#include "platform/files/files.hpp"

namespace platform {

/// Where a page or a part of one is: on the web when `url` has a scheme, else in a base directory.
struct WebAddress {
    std::string url;
    BaseDir base = BaseDir::Resources;

    /// In lower case; empty for a file.
    std::string scheme() const;
    bool isOnWeb() const { return scheme() == "http" || scheme() == "https"; }
    /// What follows "#".
    std::string fragment() const;
    /// Where a link or source written at this address leads. From the web, that is never a file.
    WebAddress resolve(const std::string& reference) const;

    /// Calls back in a later frame with the contents, or with nothing.
    Task fetch(std::function<void(std::optional<std::string>)> onDone) const;

    auto operator<=>(const WebAddress&) const = default;
};

} // namespace platform
