/*
 * Holds alerts in a deque and makes a view for the front one alone. Frames, keys and calls from
 * outside all go through `showFirst`, which drops ended entries before it looks at the front, so a
 * withdrawn alert leaves the screen at the next of these. An answer from the view or from `answer`
 * ends in `finish`.
 */
#include "platform/native/alert_queue.hpp"

#include "platform/display/stage.hpp"

namespace platform {

AlertQueue::AlertQueue() : layer_(display::nativeLayer()->add<GroupObject>()) {
    scope_.listen<FrameEvent>([this](const FrameEvent&) { showFirst(); });
    scope_.listen<KeyInterceptEvent>([this](const KeyInterceptEvent& event) {
        const Entry* entry = showFirst();
        if (entry && event.key.phase == KeyPhase::Down && !event.key.isRepeat)
            entry->view->pressKey(event.key);
        // Repeats and releases are taken too, though the view is not told of them.
        return entry != nullptr;
    });
}

Task AlertQueue::add(Alert alert, AlertListener listener) {
    if (alert.buttons.empty())
        alert.buttons = {"OK"};
    const auto entry = std::make_shared<Entry>(Entry{{}, std::move(alert), std::move(listener)});
    entries_.push_back(entry);
    showFirst();
    return Task(entry);
}

std::optional<Alert> AlertQueue::open() {
    const Entry* entry = showFirst();
    return entry ? std::optional(entry->alert) : std::nullopt;
}

bool AlertQueue::answer(int button) {
    const Entry* entry = showFirst();
    if (!entry || button < 1 || button > std::ssize(entry->alert.buttons))
        return false;
    finish({.index = button});
    return true;
}

AlertQueue::Entry* AlertQueue::showFirst() {
    while (!entries_.empty() && entries_.front()->ended) {
        layer_->removeChildren();
        entries_.pop_front();
    }
    if (entries_.empty())
        return nullptr;
    Entry& entry = *entries_.front();
    if (!entry.view.wasSet())
        entry.view = layer_->add<AlertView>(entry.alert, [this](const AlertEvent& event) { finish(event); });
    return &entry;
}

void AlertQueue::finish(AlertEvent event) {
    // A shared pointer of its own, since `showFirst` takes the entry off the deque while the
    // listener is still needed.
    const auto entry = entries_.front();
    const bool wasWithdrawn = std::exchange(entry->ended, true);
    showFirst();
    // The listener comes last, when the next alert is already in front, so it may add alerts
    // itself. A withdrawn alert tells it nothing.
    if (entry->listener && !wasWithdrawn)
        entry->listener(event);
}

Task native::showAlert(Alert alert, AlertListener listener) {
    return AlertQueue::get().add(std::move(alert), std::move(listener));
}

std::optional<Alert> native::openAlert() {
    return AlertQueue::get().open();
}

} // namespace platform
