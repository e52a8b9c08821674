/*
 * Limits clients by a sliding window of recent times rather than by fixed hours. Asking records
 * nothing, so the caller must count each action itself.
 */
#include "tally.hpp"

#include <algorithm>

namespace server {
namespace {

// Stops at the first time inside the window, so the times must be in order; one exactly at the
// start is dropped.
void dropOlderThan(std::deque<Tally::Clock::time_point>& times, Tally::Clock::time_point start) {
    while (!times.empty() && times.front() <= start)
        times.pop_front();
}

} // namespace

bool Tally::allows(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    const auto found = times_.find(client);
    if (found == times_.end())
        return allowance_ > 0;
    dropOlderThan(found->second, now - window);
    return found->second.size() < allowance_;
}

void Tally::count(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    if (times_.size() >= forgetAt_) {
        std::erase_if(times_, [&](const auto& entry) { return entry.second.back() <= now - window; });
        // Doubling keeps full scans rare: if 1500 clients remain, the next scan waits until there
        // are 3000.
        forgetAt_ = std::max<std::size_t>(1024, times_.size() * 2);
    }
    auto& times = times_[client];
    dropOlderThan(times, now - window);
    times.push_back(now);
    // Only whether the allowance is reached matters, so no client keeps more times than that.
    if (times.size() > std::max<std::size_t>(allowance_, 1))
        times.pop_front();
}

} // namespace server
