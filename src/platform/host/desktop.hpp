#pragma once

#include <string>

// What the program may ask of the desktop around it. A headless run remembers the values and touches nothing.
namespace platform {

namespace clipboard {

/// Empty when the clipboard holds no text.
std::string text();
void setText(const std::string& text);

} // namespace clipboard

namespace window {

std::string title();
void setTitle(const std::string& title);
bool isFullscreen();
void setFullscreen(bool on);
bool isCursorVisible();
void setCursorVisible(bool visible);
/// While it is on, as at the start, the screen may go to sleep.
bool isIdleTimerOn();
void setIdleTimer(bool on);

/// `TextInputEvent`s come only between these two.
void startTextInput();
void stopTextInput();
bool isTextInputActive();

} // namespace window
} // namespace platform
