/*
 * Collects task handles and cancels them together.
 */
#include "platform/base/scope.hpp"

namespace platform {

Task Scope::keep(Task task) {
    // Dropping ended tasks only when the vector is full keeps it from growing needlessly.
    if (tasks_.size() == tasks_.capacity())
        std::erase_if(tasks_, [](const Task& kept) { return !kept.isActive(); });
    tasks_.push_back(task);
    return task;
}

void Scope::clear() {
    for (const Task& task : tasks_)
        task.cancel();
    tasks_.clear();
}

} // namespace platform
