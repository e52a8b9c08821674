/*
 * Gives the engine the game's modules and starts the host once all members exist.
 */
#include "game/application.hpp"

#include "game/modules.hpp"
#include "platform/host/desktop.hpp"

namespace game {

Application::Application(const Options& options) : host(options), engine_(modules()) {
    window::setIdleTimer(false);
    host.start();
}

} // namespace game
