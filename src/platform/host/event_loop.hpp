#pragma once

#include "platform/host/platform.hpp"

#include <map>

union SDL_Event;

namespace platform {

/// Runs a platform in real time, and turns what SDL reports into the platform's own events.
class EventLoop {
public:
    explicit EventLoop(Platform& platform) : platform_(platform) {}

    void run();
    /// Handles every event that is waiting; false when there was none.
    bool pump();

private:
    struct Controller {
        std::shared_ptr<void> device;
        std::string descriptor;
    };

    void sleepWhileSuspended();
    void onWindow(const SDL_Event& event);
    void onInput(const SDL_Event& event);
    void onKey(const SDL_Event& event);
    void onMouse(const SDL_Event& event);
    void onFinger(const SDL_Event& event);
    void onController(const SDL_Event& event);
    void connect(int deviceIndex);

    Platform& platform_;
    std::uint32_t mouseButtons_ = 0;
    std::map<std::int64_t, int> fingerIds_;
    int lastFingerId_ = 0;
    std::map<int, Controller> controllers_;
};

} // namespace platform
