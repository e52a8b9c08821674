#pragma once

#include "platform/host/options.hpp"
#include "platform/time/clock.hpp"

#include <memory>

namespace platform {

/// Everything the program stands on. One exists at a time, and the platform's free functions work while it does.
class Platform {
public:
    /// Throws `StartError`.
    explicit Platform(const Options& options);
    ~Platform();

    /// Sends the start event; call it when the application has been built.
    void start();
    /// Runs one frame of `delta` milliseconds without drawing it. Nothing runs while suspended or after the exit.
    void step(double delta = frameTime);
    /// Runs and draws frames in real time, and feeds them the window's events, until the exit.
    void run();
    void suspend();
    void resume();
    /// Sends the exit event, once.
    void exit();

    bool isSuspended() const { return suspended_; }
    bool hasExited() const { return exited_; }

private:
    struct Services;

    std::unique_ptr<Services> services_;
    bool suspended_ = false;
    bool exited_ = false;
};

} // namespace platform
