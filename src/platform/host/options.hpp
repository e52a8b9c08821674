#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

/// How a run is set up.
struct Options {
    /// The documents directory, with temporary files and caches below it; empty for the user's own.
    std::filesystem::path data;
    /// Empty for the game's own.
    std::filesystem::path resources;
    std::string device = "macos";
    int width = 1280;
    int height = 720;
    std::optional<std::uint64_t> seed;
    bool fullscreen = false;
    /// No window and no sound card; the clock moves only when told to.
    bool headless = false;
};

/// The program cannot start. The text is one line for the user.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace platform
