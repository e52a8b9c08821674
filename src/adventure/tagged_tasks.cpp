/*
 * Keeps running tasks so that they can be cancelled together, or singly by tag. Each task goes
 * into all_, and a tagged one also into tagged_.
 */
#include "adventure/tagged_tasks.hpp"

#include "adventure/scene_hold.hpp"

namespace adventure {

Task TaggedTasks::keep(Task task, const std::string& tag) {
    // The copy must be made before the task is moved into all_. A reused tag then leads to the
    // newer task.
    if (!tag.empty())
        tagged_[tag] = task;
    return all_.keep(std::move(task));
}

Transition TaggedTasks::newTransition(const Visual& object, TransitionParams params, TransitionKind kind,
                                      const std::string& tag) {
    // Without an object nothing starts, and onComplete is not called.
    if (!object)
        return {};
    params.onComplete = holdingScenes(std::move(params.onComplete));
    const auto start = kind == TransitionKind::To ? transition::to : transition::from;
    return keep(start(object, std::move(params)), tag);
}

Task TaggedTasks::get(const std::string& tag) const {
    // An unknown tag gives an empty task, so cancel needs no test of its own.
    const auto found = tagged_.find(tag);
    return found == tagged_.end() ? Task() : found->second;
}

void TaggedTasks::cancel(const std::string& tag) {
    get(tag).cancel();
    tagged_.erase(tag);
}

void TaggedTasks::cancelAll() {
    all_.clear();
    tagged_.clear();
}

} // namespace adventure
