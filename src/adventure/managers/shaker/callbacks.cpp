/*
 * Passes shake requests to the Shaker manager; the completion action goes through holdingScenes
 * first, and the power is set separately.
 */
#include "adventure/managers/shaker/callbacks.hpp"

#include "adventure/managers/shaker/core.hpp"
#include "adventure/scene_hold.hpp"

namespace adventure::Callbacks {

void Shaker_ShakeScene(OptionalTime duration, Action onComplete) {
    manager<managers::Shaker>().start(duration, holdingScenes(std::move(onComplete)));
}

void Shaker_SetPower(int x, int y) {
    manager<managers::Shaker>().setPower(x, y);
}

} // namespace adventure::Callbacks
