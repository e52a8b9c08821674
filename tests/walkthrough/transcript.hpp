#pragma once

#include "platform/base/scope.hpp"
#include "platform/input/events.hpp"

namespace game::test {

/// Writes down what a pilot does, as commands for the driver.
class Transcript {
public:
    Transcript();

    void heading(const std::string& text);
    void comment(const std::string& text);
    /// Everything so far, with the time since the last command.
    const std::string& finish();

private:
    void noteFinger(const platform::MouseEvent& finger);
    /// `frames` is how many the command itself runs.
    void command(const std::string& line, int frames);
    void noteWait();

    std::string text_;
    int idleFrames_ = 0;
    bool isFingerDown_ = false;
    platform::Scope scope_;
};

} // namespace game::test
