#pragma once

#include "platform/base/task.hpp"

#include <optional>
#include <string>

namespace platform {

struct Alert {
    std::string title;
    std::string message;
    /// An alert without any gets one that says "OK".
    std::vector<std::string> buttons;
};

struct AlertEvent {
    enum class Action { Clicked, Cancelled };

    /// `Cancelled` when the player left by the escape or back key.
    Action action = Action::Clicked;
    /// The button's position, from 1; 0 when cancelled.
    int index = 0;
};

using AlertListener = std::function<void(const AlertEvent&)>;

namespace native {

/// Shows an alert above everything, after those that are waiting. It takes all touches and keys until it is answered.
/// Cancelling the task withdraws it unanswered.
Task showAlert(Alert alert, AlertListener listener = {});
/// The alert on the screen.
std::optional<Alert> openAlert();

} // namespace native
} // namespace platform
