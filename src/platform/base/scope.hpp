#pragma once

#include "platform/base/signal.hpp"

namespace platform {

/// Owns tasks: whatever it was given ends when it is cleared or destroyed.
/// An object whose callbacks capture `this` holds one, as its last member.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { clear(); }

    Task keep(Task task);

    /// Listens to a runtime event.
    template <class Event, class Function>
    Task listen(Function listener) {
        return keep(runtime::signal<Event>().add(std::move(listener)));
    }

    /// Wraps a callback for code that returns no task: once the scope has ended, calling it does nothing.
    template <class Function>
    auto guard(Function callback) {
        const auto state = std::make_shared<TaskState>();
        keep(Task(state));
        return [state, callback = std::move(callback)](const auto&... arguments) {
            if (!state->ended)
                callback(arguments...);
        };
    }

    void clear();

private:
    std::vector<Task> tasks_;
};

} // namespace platform
