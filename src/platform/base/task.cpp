/*
 * Handles reach a task only through a weak pointer and set flags there. Whoever runs the task must
 * look at them, and calls after it is gone do nothing.
 */
#include "platform/base/task.hpp"

namespace platform {

void Task::cancel() const {
    if (const auto state = state_.lock())
        state->ended = true;
}

void Task::pause() const {
    if (const auto state = state_.lock())
        state->paused = true;
}

void Task::resume() const {
    if (const auto state = state_.lock())
        state->paused = false;
}

bool Task::isActive() const {
    const auto state = state_.lock();
    return state && !state->ended;
}

} // namespace platform
