#pragma once

#include "platform/base/task.hpp"

#include <type_traits>

namespace platform {

/// The listeners to one kind of event. A listener may add or remove listeners, itself included, while it runs.
template <class Event>
class Signal {
public:
    /// The listener returns nothing, or true when it takes the event.
    template <class Function>
    Task add(Function listener) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function&, const Event&>>) {
            return listeners_.add({{},
                                   [listener = std::move(listener)](const Event& event) mutable {
                                       listener(event);
                                       return false;
                                   },
                                   false});
        } else {
            return listeners_.add({{}, std::move(listener), true});
        }
    }

    /// Tells every listener; true when any of them took the event.
    bool dispatch(const Event& event) {
        bool taken = false;
        listeners_.visit([&](Listener& listener) { taken = listener.call(event) || taken; });
        return taken;
    }

    void clear() { listeners_.cancelAll(); }
    bool empty() const { return listeners_.empty(); }
    /// Whether a listener that can take the event is running; one that returns nothing passes every event on.
    bool mayTake() const {
        return listeners_.anyRunning([](const Listener& listener) { return listener.mayTake; });
    }

private:
    struct Listener : TaskState {
        std::function<bool(const Event&)> call;
        bool mayTake = true;
    };

    TaskList<Listener> listeners_;
};

/// Program-wide events, told apart by their type. Listen with `Scope::listen`.
namespace runtime {

template <class Event>
Signal<Event>& signal() {
    static Signal<Event> instance;
    return instance;
}

template <class Event>
bool dispatch(const Event& event) {
    return signal<Event>().dispatch(event);
}

} // namespace runtime
} // namespace platform
