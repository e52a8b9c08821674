#include "game/rooms/computer/typewriter.hpp"

#include "platform/base/strings.hpp"

#include <limits>

namespace game {

void Typewriter::advance(double steps) {
    for (stepsOwed_ -= steps; stepsOwed_ <= 0 && next_ < text_.size(); ++stepsOwed_) {
        const auto markEnd = text_[next_] == '{' ? text_.find('}', next_) : std::string::npos;
        if (markEnd == std::string::npos) {
            typed_ += text_[next_++];
            continue;
        }
        const std::string pause = text_.substr(next_ + 1, markEnd - next_ - 1);
        // The mark's own bytes take a step each, like any others.
        stepsOwed_ += platform::strings::toNumber(pause).value_or(0) + static_cast<double>(markEnd - next_);
        next_ = markEnd + 1;
    }
}

void Typewriter::finish() {
    advance(std::numeric_limits<double>::infinity());
}

} // namespace game
