#pragma once

#include "platform/display/display_object.hpp"
#include "platform/host/platform.hpp"
#include "platform/native/alert.hpp"

namespace platform {

/// Acts on a headless platform as a player would. The driver and the tests play through it.
class Pilot {
public:
    explicit Pilot(Platform& platform) : platform_(platform) {}

    void frames(int count);
    /// Runs the frames that cover this much game time.
    void wait(double milliseconds);

    /// A finger, which is also the mouse. Each phase is followed by one frame.
    void down(Point at);
    void move(Point to);
    void up(Point at);
    void tap(Point at);
    void drag(Point from, Point to, int steps = 8);

    /// Presses and releases a key.
    void key(const std::string& name);

    /// Replaces the text of the focused field, else of the first visible one. These three are false, and do nothing,
    /// when there is nothing to act on.
    bool type(const std::string& text);
    /// Confirms the entry in that field.
    bool submit();
    /// Presses a button of the open alert, counting from 1.
    bool answer(int button);
    std::optional<Alert> alert() const { return native::openAlert(); }

private:
    bool focusField();
    void finger(TouchPhase phase, Point at);

    Platform& platform_;
};

} // namespace platform
