#pragma once

#include "quimble/service.hpp"

#include <set>

// One way to the game network of whichever device this is. Where there is none, nothing happens.
namespace quimble {

class GameNetwork : public Service {
public:
    GameNetwork() : Service("gameNetwork") {}

    void login(bool userInitiated = false, std::function<void(bool)> callback = {});
    std::optional<bool> isLoggedIn() const;
    void logout();
    void showSettings();
};

/// Things that a game knows by one name and each platform's network by an id of its own.
class PlatformIds : public Service {
public:
    using Service::Service;

    /// Merges ids, keyed by platform identifier, into those of the name.
    void add(const std::string& item, const Named<std::string>& ids);
    /// By default for this platform.
    std::optional<std::string> get(std::string_view item, std::optional<std::string_view> platform = {}) const;

protected:
    /// Null for a name that was never added.
    Json id(std::string_view item) const;

private:
    Named<Named<std::string>> ids_;
};

class Achievements : public PlatformIds {
public:
    Achievements() : PlatformIds("achievements") {}

    void show();
    void unlock(const std::string& achievement, const Json& options = {});
    void increment(std::string_view achievement, int steps = 1);
    void setSteps(std::string_view achievement, int steps);
    void reveal(std::string_view achievement);

private:
    std::set<std::string> unlocking_;
};

class Leaderboards : public PlatformIds {
public:
    Leaderboards() : PlatformIds("leaderboards") {}

    void setHighScore(std::string_view board, double score);
    /// Without a name, all of them.
    void show(std::string_view board = {});
    /// The callback gets the player's score record, or null after an error.
    void getPlayerScore(std::string_view board, std::function<void(const Json&)> callback);
};

} // namespace quimble
