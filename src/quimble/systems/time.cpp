/*
 * Counts frames and derives the last frame's length and the average rate at every enterFrame.
 */
#include "quimble/systems/time.hpp"

#include "platform/time/clock.hpp"

namespace quimble {

using platform::Clock;

Time::Time() : Service("time"), startSecond_(Clock::epochSeconds()) {}

void Time::enterFrame() {
    ++frames_;
    const double now = Clock::now();
    delta_ = (now - previousTime_) / frameLength_;
    previousTime_ = now;
    const auto seconds = Clock::epochSeconds() - startSecond_;
    // The guard avoids a division by zero while the start second lasts.
    fps_ = seconds > 0 ? static_cast<double>(frames_) / static_cast<double>(seconds) : 0;
}

} // namespace quimble
