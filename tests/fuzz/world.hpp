#pragma once

#include "game/application.hpp"

#include <span>

namespace fuzz {

/// The whole game, headless, on a data directory of its own, two folders down in one that must hold nothing else.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Empties the data directory, for the next input.
    void clear() const;
    /// Ends the program if a file has appeared beside the data directory or the folder that holds it.
    void expectNothingOutside() const;

    const std::filesystem::path folder;
    const std::filesystem::path data;
    game::Application application;
};

/// The fuzzer's bytes as text.
inline std::string_view textOf(const std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

/// Ends the program, so that the fuzzer keeps the input, unless `holds`.
void expect(bool holds, std::string_view what);

} // namespace fuzz
