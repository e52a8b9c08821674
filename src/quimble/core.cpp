/*
 * Runs the framework from a single frame listener: the clock first, then the systems, then the
 * game objects. While paused, a frame advances only the clock and the input. Game objects leave
 * the list through destroyGameObject, whether they were marked or the whole list is being cleared.
 */
#include "quimble/core.hpp"

#include "platform/display/capture.hpp"
#include "platform/host/desktop.hpp"
#include "platform/native/system.hpp"
#include "platform/physics/physics.hpp"

namespace quimble {

using namespace platform;

Core::Core() {
    device::setStatusBarVisible(false);
    if (system.isTV())
        window::setIdleTimer(false);
    scope_.listen<FrameEvent>([this](const FrameEvent&) { enterFrame(); });
    for (Service* service : systems_)
        service->postInit();
}

void Core::destroyAllGameObjects() {
    // Testing for empty each time also catches objects that a destroy() adds.
    while (!gameObjects_.empty())
        destroyGameObject(gameObjects_.size() - 1);
}

void Core::pause() {
    paused_ = true;
    physics::pause();
    for (Service* service : systems_)
        service->onPause();
}

void Core::resume() {
    paused_ = false;
    if (physics::isLoaded())
        physics::start();
    for (Service* service : systems_)
        service->onResume();
}

void Core::enterFrame() {
    // The clock goes first, since everything after it reads time.delta().
    time.enterFrame();
    captureIfAsked();
    // Input goes on during a pause, so that a key can still end it.
    if (paused_)
        return input.update(time.delta());
    for (Service* service : systems_)
        service->update(time.delta());
    updateGameObjects();
}

void Core::captureIfAsked() {
    if (!system.isSimulator() || !input.isButtonPressed("screenshot"))
        return;
    capturedLast_ = !capturedLast_;
    if (capturedLast_)
        display::saveToPhotoLibrary(display::stage(), {.region = display::contentBounds()});
}

void Core::updateGameObjects() {
    // An update may empty the list, so the bound is checked at every step.
    for (std::size_t i = gameObjects_.size(); i-- > 0 && i < gameObjects_.size();) {
        // The copied pointer keeps the object alive even if its own update takes it off the list.
        // Going backwards, an erase at i does not shift the objects still to be visited.
        if (const auto object = gameObjects_[i]; object->markedForRemoval())
            destroyGameObject(i);
        else
            object->update(time.delta());
    }
}

void Core::destroyGameObject(std::size_t index) {
    // The object is held here and taken off the list before destroy() runs, so destroy() may
    // itself change the list.
    const auto object = gameObjects_[index];
    gameObjects_.erase(gameObjects_.begin() + static_cast<std::ptrdiff_t>(index));
    object->destroy();
}

} // namespace quimble
