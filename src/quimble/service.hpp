#pragma once

#include "platform/base/json.hpp"
#include "platform/base/scope.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quimble {

using platform::Action;
using platform::Json;

/// What every system of the framework is. A system tears itself down in its destructor, and may use the others
/// through `core()` from `postInit` on.
class Service {
public:
    explicit Service(std::string_view systemName) : name(systemName) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void postInit() {}
    /// `dt` is the frame's duration in nominal frames.
    virtual void update([[maybe_unused]] double dt) {}
    virtual void onPause() {}
    virtual void onResume() {}

    const std::string_view name;
};

template <class T>
using Named = std::map<std::string, T, std::less<>>;

template <class T>
std::optional<T> lookUp(const Named<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? std::nullopt : std::optional<T>(found->second);
}

} // namespace quimble
