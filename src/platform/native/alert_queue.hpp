#pragma once

#include "platform/native/alert_view.hpp"

#include <deque>

namespace platform {

/// Shows alerts one at a time, in the order they were asked for, and gives them the keys.
class AlertQueue : public Current<AlertQueue> {
public:
    AlertQueue();

    Task add(Alert alert, AlertListener listener);
    std::optional<Alert> open();
    /// Presses a button, counting from 1. False when there is no such button.
    bool answer(int button);

private:
    struct Entry : TaskState {
        Alert alert;
        AlertListener listener;
        Handle<AlertView> view;
    };

    /// Drops the alerts that were withdrawn and shows the first of the rest.
    Entry* showFirst();
    void finish(AlertEvent event);

    const GroupHandle layer_;
    std::deque<std::shared_ptr<Entry>> entries_;
    Scope scope_;
};

} // namespace platform
