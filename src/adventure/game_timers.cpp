/*
 * Counts named timers down by one each frame and announces those that end. Saving turns them into
 * records in a flag. Loading passes the records through `startTimer`, so a timer already present
 * keeps its place against a stored one of the same name.
 */
#include "adventure/game_timers.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/events.hpp"

namespace adventure {

void GameTimers::startTimer(GameTimer timer) {
    if (timer.name.empty() || timers_.contains(timer.name))
        return;
    const auto started = std::make_shared<GameTimer>(std::move(timer));
    timers_[started->name] = started;
}

void GameTimers::setPaused(const std::string& name, bool paused) {
    if (const auto found = timers_.find(name); found != timers_.end())
        found->second->paused = paused;
}

// Gives a copy, so changing the result does not affect the running timer.
std::optional<GameTimer> GameTimers::getTimer(const std::string& name) const {
    const auto found = timers_.find(name);
    return found == timers_.end() ? std::nullopt : std::optional(*found->second);
}

std::vector<GameTimer> GameTimers::getTimers() const {
    std::vector<GameTimer> all;
    for (const auto& [name, timer] : timers_)
        all.push_back(*timer);
    return all;
}

void GameTimers::saveTimers() const {
    Json records = Json::array();
    for (const auto& [name, timer] : timers_) {
        Json record{
            {"name", name}, {"time", timer->time}, {"remainingTime", timer->remainingTime}, {"paused", timer->paused}};
        if (timer->iterations)
            record["iterations"] = *timer->iterations;
        records.push_back(std::move(record));
    }
    Game_SetFlag("game-timers", std::move(records));
}

void GameTimers::loadTimers() {
    const Value stored = Game_GetFlag("game-timers");
    for (const Json& record : json::elements(stored.json())) {
        const double frames = json::get(record, "remainingTime", 0.0);
        startTimer({json::get(record, "name", ""), frames, frames, json::get<int>(record, "iterations"),
                    json::get(record, "paused", false)});
    }
}

void GameTimers::updateTimers() {
    // An ending timer may start and cancel others.
    for (const auto& [name, timer] : std::map(timers_)) {
        // Compares the object as well as the name. A timer that was cancelled and started again
        // under its name during this pass is a new one, and must be neither counted down nor
        // erased for the old.
        const auto isRunning = [this, timer = timer] {
            const auto found = timers_.find(timer->name);
            return found != timers_.end() && found->second == timer;
        };
        // The count falls only for a timer that is present and not paused. One with 3 frames left
        // goes to 2, then 1, and ends on the third update.
        if (!isRunning() || timer->paused || --timer->remainingTime > 0)
            continue;
        runtime::dispatch(event::TimerEnded{name});
        if (timer->onComplete)
            timer->onComplete();
        // The name is in use until here, so `onComplete` must cancel the timer before it can start
        // another under the same name.
        if (isRunning())
            timers_.erase(name);
    }
}

} // namespace adventure
