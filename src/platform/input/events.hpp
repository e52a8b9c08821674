#pragma once

#include "platform/base/geometry.hpp"

#include <string>

// Runtime events of keys, the mouse and game controllers. Touches and taps go to display objects.
namespace platform {

enum class KeyPhase { Down, Up };

struct KeyEvent {
    /// "a", "1", "space", "enter", "tab", "escape", "back", "deleteBack", "deleteForward", "left", "home", "buttonA"...
    std::string keyName;
    KeyPhase phase = KeyPhase::Down;
    /// "Joystick 1" and so on for a game controller; empty for the keyboard.
    std::string descriptor;
    bool isShiftDown = false;
    bool isCtrlDown = false;
    /// The key is being held. Only `KeyInterceptEvent` carries repeats.
    bool isRepeat = false;
};

/// A key on its way, for alerts and text fields: when a listener takes it, no `KeyEvent` follows.
struct KeyInterceptEvent {
    KeyEvent key;
};

/// Typed characters, in UTF-8.
struct TextInputEvent {
    std::string text;
};

struct AxisEvent {
    int axis = 1;
    double normalizedValue = 0; ///< From -1 to 1.
    std::string descriptor;
};

/// The pointer moved, or a button or the wheel did. Its primary button is also a finger.
struct MouseEvent {
    double x = 0;
    double y = 0;
    bool isPrimaryButtonDown = false;
    bool isSecondaryButtonDown = false;
    bool isMiddleButtonDown = false;
    double scrollY = 0; ///< Notches of the wheel; positive is towards the end of a page.
};

} // namespace platform
