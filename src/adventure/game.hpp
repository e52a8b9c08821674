#pragma once

#include "adventure/config.hpp"
#include "adventure/game_timers.hpp"
#include "adventure/manager.hpp"
#include "adventure/modules.hpp"
#include "adventure/navigator.hpp"
#include "adventure/puzzle.hpp"
#include "adventure/saves.hpp"
#include "adventure/screen_layers.hpp"

namespace platform {
struct KeyEvent;
struct SystemEvent;
} // namespace platform

namespace adventure {

class Environment;
class Hud;

/// The engine: it owns the managers, the configuration, the saves and the scenes, and runs them each frame.
/// One exists at a time, on a `Platform`. Scripts reach it through `Callbacks`.
class Game : public Current<Game> {
public:
    /// Starts up, as far as the splash screen.
    explicit Game(Modules modules = {});
    ~Game();

    const Modules& getModules() const { return modules_; }
    /// The script registered under a module path; null when there is none.
    const ScriptFactory* findScript(const std::string& path) const;
    const Config& getConfig() const { return *config_; }
    Manager* getManager(std::string_view name) const;
    /// Null until the game is first entered.
    Hud* getHud() const { return hud_.get(); }
    Environment* getEnvironment() const { return environment_.get(); }

    void createHud();
    /// Enters the game a second later, unless the current screen has gone by then.
    void showFirstGameScene();
    void showMainMenu();
    void showHints();
    void showSettings();

    Saves saves;
    Navigator scenes;
    ScreenLayers layers;
    GameTimers timers;
    TaggedTasks transitions;
    std::vector<Puzzle> puzzles;
    /// A game is in progress, and its play time counts.
    bool isActive = false;
    bool isDebugDragModeEnabled = false;
    /// The player was sent to an outside page or application.
    bool haveLeftGameTemporarily = false;

private:
    void startUp();
    void shutDown();
    template <class... Managers>
    void loadManagers();

    void enterFrame(const FrameEvent& frame);
    void system(const SystemEvent& event);
    bool key(const KeyEvent& event);
    void goBack();

    void enterGame();
    void leaveGame(const std::string& screen, const OptionalText& loadedFromGameFlag);

    Modules modules_;
    std::map<std::string, ScriptFactory> scripts_;
    std::optional<Config> config_;
    std::vector<std::unique_ptr<Manager>> managers_;
    std::unique_ptr<Environment> environment_;
    std::unique_ptr<Hud> hud_;
    Visual backdrop_;
    Scope scope_;
};

} // namespace adventure
