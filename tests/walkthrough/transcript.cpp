/*
 * Turns the input events of a playthrough into driver commands, one a line, and the frames between
 * them into "wait" lines. Mouse and text events go through command(), which first writes the wait
 * owed since the last one. Headings and notes do the same, so the lines keep the order in which
 * things happened.
 */
#include "walkthrough/transcript.hpp"

#include "platform/time/clock.hpp"

namespace game::test {

using namespace platform;

Transcript::Transcript() {
    scope_.listen<FrameEvent>([this](const FrameEvent&) { ++idleFrames_; });
    scope_.listen<MouseEvent>([this](const MouseEvent& finger) { noteFinger(finger); });
    // Whatever is typed is submitted at once, and no other key is pressed.
    scope_.listen<TextInputEvent>(
        [this](const TextInputEvent& typed) { command("type " + typed.text + "\nsubmit", 3); });
}

void Transcript::heading(const std::string& text) {
    noteWait();
    text_ += "\n## " + text + "\n";
}

void Transcript::comment(const std::string& text) {
    noteWait();
    text_ += "# " + text + "\n";
}

const std::string& Transcript::finish() {
    noteWait();
    return text_;
}

void Transcript::noteFinger(const MouseEvent& finger) {
    const std::string place = fmt::format("{:.0f} {:.0f}", finger.x, finger.y);
    const bool wasDown = std::exchange(isFingerDown_, finger.isPrimaryButtonDown);
    const std::string press = "down " + place + "\n";
    if (isFingerDown_) {
        command((wasDown ? "move " : "down ") + place, 1);
    } else if (idleFrames_ == 0 && text_.ends_with(press)) {
        // The "down" just written set the count to -1 and one frame brought it to 0, so this
        // release at the same place turns the pair into a single "tap".
        text_.resize(text_.size() - press.size());
        command("tap " + place, 1);
    } else {
        command("up " + place, 1);
    }
}

void Transcript::command(const std::string& line, int frames) {
    noteWait();
    text_ += line + "\n";
    idleFrames_ = -frames;
}

// At 60 frames a second, 50 idle frames become "wait 833". A count still below zero is dropped.
void Transcript::noteWait() {
    // Rounded down, as the driver rounds up to whole frames.
    if (idleFrames_ > 0)
        text_ += fmt::format("wait {}\n", static_cast<int>(idleFrames_ * 1000 / framesPerSecond));
    idleFrames_ = 0;
}

} // namespace game::test
