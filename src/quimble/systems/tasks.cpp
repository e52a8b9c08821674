/*
 * Starts platform timers and transitions and files the handles under names, so that later calls
 * can pause, resume or cancel one task by name or all at once. The starting functions of both
 * services end in add, and the three operations go through apply.
 */
#include "quimble/systems/tasks.hpp"

#include "quimble/systems/random.hpp"

namespace quimble {

NamedTasks::Filed NamedTasks::add(const platform::Task& handle, const Name& name) {
    Filed filed{handle, name ? *name : *Random::string(12)};
    tasks_[filed.name] = handle;
    return filed;
}

void NamedTasks::cancel(const Name& name) {
    // The tasks must be cancelled before their handles are dropped, since apply finds them through
    // the map.
    apply(&platform::Task::cancel, name);
    if (name)
        tasks_.erase(*name);
    else
        tasks_.clear();
}

void NamedTasks::apply(void (platform::Task::*operation)() const, const Name& name) {
    for (const auto& [filedName, task] : tasks_) {
        if (!name || name == filedName)
            (task.*operation)();
    }
}

NamedTasks::Filed Timer::performWithDelay(double delay, Action action, int iterations, const Name& name) {
    return add(platform::timer::performWithDelay(delay, std::move(action), iterations), name);
}

NamedTasks::Filed Transition::to(const platform::Visual& object, platform::TransitionParams params, const Name& name) {
    return add(platform::transition::to(object, std::move(params)), name);
}

NamedTasks::Filed Transition::from(const platform::Visual& object, platform::TransitionParams params,
                                   const Name& name) {
    return add(platform::transition::from(object, std::move(params)), name);
}

} // namespace quimble
