#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

/// Counts what each client did within the last hour. It may be used from several threads.
class Tally {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::hours window{1};

    explicit Tally(std::size_t allowance) : allowance_(allowance) {}

    /// True while the client has done fewer than its allowance.
    bool allows(const std::string& client, Clock::time_point now = Clock::now());
    void count(const std::string& client, Clock::time_point now = Clock::now());

private:
    const std::size_t allowance_;
    std::mutex mutex_;
    /// Each client's times, oldest first; never empty.
    std::unordered_map<std::string, std::deque<Clock::time_point>> times_;
    /// Past this many clients, those that have done nothing within the window are forgotten.
    std::size_t forgetAt_ = 1024;
};

} // namespace server
