#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using Action = std::function<void()>;

/// What a running task shares with its handles.
struct TaskState {
    bool ended = false;
    bool paused = false;
};

/// A handle to something that calls back later: a timer, a transition, a listener, a request.
/// An empty handle, or one whose task has ended, does nothing. Dropping a handle does not end the task; see `Scope`.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

    void cancel() const;
    void pause() const;
    void resume() const;
    /// True until the task has run out or is cancelled, also while it is paused.
    bool isActive() const;

private:
    std::weak_ptr<TaskState> state_;
};

/// Running tasks of one kind, in the order they were added. A visit may add, cancel and visit again.
template <class State>
class TaskList {
public:
    Task add(State state) {
        if (tasks_.size() == tasks_.capacity())
            sweep();
        tasks_.push_back(std::make_shared<State>(std::move(state)));
        return Task(tasks_.back());
    }

    /// Visits those that are running now; ones added meanwhile wait for the next visit.
    template <class Visitor>
    void visit(Visitor&& visitor) {
        ++visits_;
        for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
            if (State& task = *tasks_[i]; !task.ended && !task.paused)
                visitor(task);
        }
        --visits_;
        sweep();
    }

    void cancelAll() {
        for (const auto& task : tasks_)
            task->ended = true;
        sweep();
    }

    bool empty() const { return tasks_.empty(); }

    template <class Predicate>
    bool anyRunning(Predicate predicate) const {
        return std::ranges::any_of(tasks_,
                                   [&](const auto& task) { return !task->ended && !task->paused && predicate(*task); });
    }

private:
    void sweep() {
        // A callback's captures may start or cancel tasks as they are destroyed, so they go after the list is whole.
        std::vector<std::shared_ptr<State>> ended;
        if (visits_ > 0)
            return;
        for (auto& task : tasks_) {
            if (task->ended)
                ended.push_back(std::move(task));
        }
        if (!ended.empty())
            std::erase(tasks_, nullptr);
    }

    std::vector<std::shared_ptr<State>> tasks_;
    int visits_ = 0;
};

} // namespace platform
