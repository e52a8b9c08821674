/*
 * Moves the program's time on by one frame per `advance` call and runs what is due in it. Tickers
 * are the one mechanism beneath: a timer here is a ticker that counts its delay down. Retired
 * objects are let go last, after the frame's listeners have run.
 */
#include "platform/time/clock.hpp"

#include "platform/base/signal.hpp"

#include <array>
#include <chrono>
#include <ctime>

namespace platform {

Clock::Clock()
    : epochAtStart_(
          std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count()) {}

void Clock::clear() {
    tickers_.cancelAll();
    releaseRetired();
}

std::int64_t Clock::epochSeconds() {
    return static_cast<std::int64_t>((get().epochAtStart_ + now()) / 1000);
}

std::string Clock::formatLocal(const std::string& pattern, std::int64_t epochSeconds) {
    const std::time_t moment = epochSeconds;
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return {};
    std::array<char, 256> text{};
    // `strftime` returns 0 when the text and its terminator do not fit into 256 bytes, which gives
    // an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern.c_str(), &local)};
}

void Clock::advance(double delta) {
    // Set first, so that poll listeners and tickers already read the new time from `now`.
    frame_ = {frame_.frame + 1, frame_.time + delta, delta};
    runtime::dispatch(PollEvent{});
    tickers_.visit([delta](Entry& entry) {
        if (!entry.tick(delta))
            entry.ended = true;
    });
    runtime::dispatch(frame_);
    releaseRetired();
}

Task Clock::addTicker(Ticker ticker) {
    return tickers_.add({{}, std::move(ticker)});
}

void Clock::releaseAtFrameEnd(std::shared_ptr<void> object) {
    if (exists())
        get().retired_.push_back(std::move(object));
}

void Clock::releaseRetired() {
    // A destructor may retire more.
    while (!retired_.empty())
        std::exchange(retired_, {}).clear();
}

Timer timer::performWithDelay(double delay, Action action, int iterations) {
    // Filled in only after `addTicker` has returned; through it the ticker reaches its own handle.
    const auto self = std::make_shared<Timer>();
    *self = Clock::get().addTicker([=, action = std::move(action), left = delay](double delta) mutable {
        left -= delta;
        if (left > frameRounding)
            return true;
        // Carries the overshoot on: 40 ms at 60 frames a second fires after 50 ms and starts again
        // with 30. The floor of 0 keeps a long frame from piling up calls.
        left = std::max(left + delay, 0.0);
        if (iterations > 0 && --iterations == 0)
            self->cancel();
        if (action)
            action();
        return true;
    });
    return *self;
}

} // namespace platform
