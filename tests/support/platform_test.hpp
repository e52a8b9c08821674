#pragma once

#include "platform/base/log.hpp"
#include "platform/base/scope.hpp"
#include "platform/host/pilot.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform::test {

/// A fresh folder that goes with its owner.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path path;
};

/// A path below tests/fixtures.
std::filesystem::path fixture(const std::string& name);

/// A headless platform on an empty data directory, with a player's hands. Also usable outside a test case.
class Session {
public:
    /// Makes the platform, or makes it anew on the same data. `data`, `seed` and `headless` are filled in.
    void boot(Options options = {});

    TemporaryDirectory data;
    /// Every warning and error logged so far.
    std::vector<std::string> warnings;
    std::optional<Platform> host;
    std::optional<Pilot> pilot;
    /// For a test's own listeners and timers.
    Scope scope;
};

/// A test that starts on a booted platform.
class PlatformTest : public ::testing::Test, public Session {
protected:
    void SetUp() override { boot(); }
};

} // namespace platform::test
