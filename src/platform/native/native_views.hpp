#pragma once

#include "platform/display/stage.hpp"
#include "platform/native/alert_queue.hpp"
#include "platform/native/keyboard.hpp"

namespace platform {

/// What lies on the native layer, from the bottom up, and who has the keyboard.
struct NativeViews : Current<NativeViews> {
    const GroupHandle webPopup = display::nativeLayer()->add<GroupObject>();
    const GroupHandle activityIndicator = display::nativeLayer()->add<GroupObject>();
    /// Hears keys before the alerts do, or the key that closes an alert would reach a field as well.
    Keyboard keyboard;
    AlertQueue alerts;
};

} // namespace platform
