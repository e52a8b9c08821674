#pragma once

#include "adventure/prelude.hpp"
#include "platform/base/scope.hpp"

namespace adventure {

/// The sections of "game/config", and the section "game", which comes from the current branch's game data.
class Config {
public:
    Config();

    /// A section, or "sceneTransitionTime". A change of branch replaces "game", so copy what you keep of it.
    const Json& getValue(std::string_view name) const { return json::at(values_, name); }
    /// All of "game.dat".
    const Json& getGameData() const { return gameData_; }
    /// Fills in what the files leave out, and resolves the front end's layout folders.
    void fillDefaults();

private:
    void loadBranch();

    Json values_;
    Json gameData_;
    Scope scope_;
};

} // namespace adventure
