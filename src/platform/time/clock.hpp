#pragma once

#include "platform/base/current.hpp"
#include "platform/base/task.hpp"

#include <cstdint>
#include <string>

namespace platform {

constexpr int framesPerSecond = 60;
constexpr double frameTime = 1000.0 / framesPerSecond;
/// Frames are not whole milliseconds, so a sum of them falls just short of a round time: 60 of them of a second.
/// Whatever compares such sums with a time allows this much.
constexpr double frameRounding = 1e-6;

/// Sent at the start of a frame, for services that hand over what has finished meanwhile.
struct PollEvent {};

/// Sent once a frame, after the timers and transitions.
struct FrameEvent {
    std::int64_t frame = 0;
    double time = 0;  ///< Milliseconds since the start.
    double delta = 0; ///< Milliseconds since the frame before.
};

/// The program's one clock. It moves a frame at a time, and only when the host advances it.
class Clock : public Current<Clock> {
public:
    /// Called once a frame with the milliseconds that have passed; returns false when it has finished.
    using Ticker = std::function<bool(double delta)>;

    Clock();
    ~Clock() { clear(); }

    /// Milliseconds since the start.
    static double now() { return get().frame_.time; }
    /// Whole seconds since the epoch: the start's, plus the time on this clock.
    static std::int64_t epochSeconds();
    /// A moment as local time, in a pattern of `strftime`.
    static std::string formatLocal(const std::string& pattern, std::int64_t epochSeconds);

    /// Runs one frame.
    void advance(double delta);
    /// Lets the calendar catch up with time in which no frames ran.
    void skipCalendar(double milliseconds) { epochAtStart_ += milliseconds; }

    Task addTicker(Ticker ticker);
    /// Keeps an object's memory until the frame ends, since its own code may still be running.
    static void releaseAtFrameEnd(std::shared_ptr<void> object);
    /// Ends every timer and transition and releases what is retired.
    void clear();

private:
    struct Entry : TaskState {
        Ticker tick;
    };

    void releaseRetired();

    FrameEvent frame_;
    double epochAtStart_;
    TaskList<Entry> tickers_;
    std::vector<std::shared_ptr<void>> retired_;
};

using Timer = Task;

namespace timer {

constexpr int forever = 0;

/// Calls the action after `delay` ms, `iterations` times and at most once a frame. A delay of 0 is the next frame.
Timer performWithDelay(double delay, Action action, int iterations = 1);

} // namespace timer
} // namespace platform
