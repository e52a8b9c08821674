#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

/// A countdown in frames that outlasts scenes and is saved with the slot, without its `onComplete`.
struct GameTimer {
    std::string name;
    double time = 0;
    double remainingTime = 0;
    std::optional<int> iterations;
    bool paused = false;
    Action onComplete;
};

class GameTimers {
public:
    /// Does nothing without a name, or with one that is in use.
    void startTimer(GameTimer timer);
    void cancelTimer(const std::string& name) { timers_.erase(name); }
    void setPaused(const std::string& name, bool paused);
    std::optional<GameTimer> getTimer(const std::string& name) const;
    std::vector<GameTimer> getTimers() const;

    void saveTimers() const;
    void loadTimers();
    void updateTimers();

private:
    std::map<std::string, std::shared_ptr<GameTimer>> timers_;
};

} // namespace adventure
