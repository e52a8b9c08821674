#pragma once

#include "adventure/game.hpp"
#include "platform/host/platform.hpp"
#include "quimble/core.hpp"

namespace game {

/// The whole program, started in its order: platform, framework, engine.
class Application {
public:
    /// Throws `StartError`.
    explicit Application(const platform::Options& options);

    platform::Platform host;

private:
    quimble::Core framework_;
    adventure::Game engine_;
};

} // namespace game
