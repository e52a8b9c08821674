/*
 * Plays a platform from code, and runs frames so that the game can react to one input before the
 * next. Fingers, keys and text go in through the same `InputRouter` and runtime events as real
 * input. While the platform is suspended the input is left out, as in the event loop, though
 * `finger` and `key` still step.
 */
#include "platform/host/pilot.hpp"

#include "platform/input/input.hpp"
#include "platform/native/native_views.hpp"

#include <cmath>

namespace platform {

void Pilot::frames(int count) {
    for (int i = 0; i < count && !platform_.hasExited(); ++i)
        platform_.step();
}

void Pilot::wait(double milliseconds) {
    // Rounded up, so that the whole time is covered: at 60 frames per second, 110 ms are 6.6
    // frames and 7 are run.
    frames(static_cast<int>(std::ceil(milliseconds * framesPerSecond / 1000)));
}

void Pilot::down(Point at) {
    finger(TouchPhase::Began, at);
}

void Pilot::move(Point to) {
    finger(TouchPhase::Moved, to);
}

void Pilot::up(Point at) {
    finger(TouchPhase::Ended, at);
}

void Pilot::tap(Point at) {
    down(at);
    up(at);
}

void Pilot::drag(Point from, Point to, int steps) {
    down(from);
    // The last step lands on `to`, so the finger lifts where it already is. With 8 steps over 80
    // units, each move covers 10.
    for (int step = 1; step <= steps; ++step)
        move(from + (to - from) * (static_cast<double>(step) / steps));
    up(to);
}

void Pilot::key(const std::string& name) {
    for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up}) {
        if (!platform_.isSuspended())
            InputRouter::get().key({.keyName = name, .phase = phase});
        frames(1);
    }
}

bool Pilot::type(const std::string& text) {
    // `focusField` has to run first, since it sets the focus that is read after it.
    if (!focusField() || !Keyboard::get().focus()->isEditable)
        return false;
    // Ctrl+A goes first so that the text replaces what is there instead of joining it.
    for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up})
        InputRouter::get().key({.keyName = "a", .phase = phase, .isCtrlDown = true});
    runtime::dispatch(TextInputEvent{text});
    frames(1);
    return true;
}

bool Pilot::submit() {
    if (!focusField())
        return false;
    key("enter");
    return true;
}

bool Pilot::answer(int button) {
    if (platform_.isSuspended() || !AlertQueue::get().answer(button))
        return false;
    frames(1);
    return true;
}

bool Pilot::focusField() {
    const auto field = Keyboard::get().target();
    if (!field || platform_.isSuspended())
        return false;
    native::setKeyboardFocus(field);
    return true;
}

void Pilot::finger(TouchPhase phase, Point at) {
    if (!platform_.isSuspended()) {
        // A move keeps the button as the router has it, so a move without a touch is a mere hover.
        const bool isDown = phase == TouchPhase::Began || (phase == TouchPhase::Moved && InputRouter::get().isDown());
        runtime::dispatch(MouseEvent{.x = at.x, .y = at.y, .isPrimaryButtonDown = isDown});
        InputRouter::get().touch(phase, at);
    }
    frames(1);
}

} // namespace platform
