#pragma once

#include "quimble/core.hpp"
#include "support/platform_test.hpp"

namespace quimble::test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A test with the framework running. Its data directory also serves as its resources.
class FrameworkTest : public platform::test::PlatformTest {
protected:
    void SetUp() override { restart(); }

    /// Starts again on the same data, as the kind of device given.
    void restart(const std::string& device = "macos") {
        framework_.reset();
        boot({.resources = data.path, .device = device});
        framework_.emplace();
    }

private:
    std::optional<Core> framework_;
};

} // namespace quimble::test
