#pragma once

#include "platform/host/pilot.hpp"

namespace drive {

/// Carries out the commands of docs/driver.md on the running game.
class Driver {
public:
    explicit Driver(platform::Platform& host) : host_(host), pilot_(host) {}

    /// The answer holds "ok", and "error" when that is false.
    platform::Json execute(std::string_view line);

private:
    platform::Json perform(const std::string& command, const std::string& argument);
    platform::Json state() const;

    platform::Platform& host_;
    platform::Pilot pilot_;
};

} // namespace drive
