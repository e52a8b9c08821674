/*
 * Types a text out one byte per step, turning marks in braces into pauses for the caller to wait
 * out, or jumps straight to its end.
 */
#include "game/rooms/computer/typewriter.hpp"

#include "platform/base/strings.hpp"

namespace game {

double Typewriter::step() {
    if (isFinished())
        return 0;
    const char byte = text_[next_++];
    if (byte == '{') {
        isInMark_ = true;
        mark_.clear();
    } else if (byte == '}') {
        isInMark_ = false;
        return platform::strings::toNumber(mark_).value_or(0);
    } else if (isInMark_) {
        mark_ += byte;
    } else {
        typed_ += byte;
    }
    return 0;
}

void Typewriter::finish() {
    // Started afresh, so that finishing halfway does not repeat what was already typed.
    typed_.clear();
    for (std::size_t at = 0; at < text_.size(); ++at) {
        // An opening brace with no closing one after it is kept as text.
        const auto markEnd = text_[at] == '{' ? text_.find('}', at) : std::string::npos;
        if (markEnd == std::string::npos)
            typed_ += text_[at];
        else
            at = markEnd;
    }
    next_ = text_.size();
}

} // namespace game
