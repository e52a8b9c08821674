#pragma once

#include "platform/time/clock.hpp"
#include "quimble/service.hpp"

namespace quimble {

/// Measures frames.
class Time : public Service {
public:
    Time();

    void enterFrame();
    /// The last frame's duration in nominal frames.
    double delta() const { return delta_; }
    /// The average rate since the start; 0 within the first second.
    double fps() const { return fps_; }

private:
    /// Milliseconds a nominal frame, from the display's configured rate.
    double frameLength_ = 1000.0 / platform::framesPerSecond;
    std::int64_t startSecond_;
    std::int64_t frames_ = 0;
    double previousTime_ = 0;
    double delta_ = 0;
    double fps_ = 0;
};

} // namespace quimble
