/*
 * Gives the rest of the game a flat set of functions over the single `Game` object, so that
 * callers need not know which of its parts holds what. Settings are read through
 * `Config_GetValue`, with defaults for several of them, while timers, transitions and puzzles are
 * passed on to the containers that `Game` owns. No state is kept here, so whatever one function
 * changes is seen at once by the others.
 */
#include "adventure/callbacks.hpp"

#include "adventure/content.hpp"
#include "adventure/game.hpp"
#include "adventure/managers/inventory/core.hpp"
#include "adventure/scene_hold.hpp"
#include "adventure/utils.hpp"

namespace adventure::Callbacks {
namespace {

// Accepts the entry as a number or as text: 42 and "42" both give "42", and an entry that does not
// read as text gives "0".
std::string buildNumber(std::string_view key) {
    const Json& value = json::at(Config_GetValue("build"), key);
    return value.is_number() ? json::dump(value) : json::as<std::string>(value).value_or("0");
}

} // namespace

const Json& Config_GetValue(std::string_view name) {
    return Game::get().getConfig().getValue(name);
}

// Drops the last character without looking at it, so `content::directory` has to end in its slash.
std::string Game_GetContentDirectory(bool withoutSlash) {
    return withoutSlash ? content::directory.substr(0, content::directory.size() - 1) : content::directory;
}

std::string Game_GetLayoutsDirectory() {
    return content::layoutsDirectory;
}

BaseDir Game_GetBaseDirectory() {
    return BaseDir::Resources;
}

// A dotted prefix rather than a file path, and it ends in a dot so that names can be appended: the
// scenes become "game.resources.scenes".
std::string Game_GetResourcesDirectory() {
    return "game.resources.";
}

std::string Game_GetScenesDirectory() {
    return Game_GetResourcesDirectory() + "scenes";
}

managers::Inventory& Game_GetInventory() {
    return manager<managers::Inventory>();
}

// Without a key, gives the whole of the game data. Either way the result is a reference, not a
// copy.
const Json& Game_GetData(std::optional<std::string_view> key) {
    const Json& all = Game::get().getConfig().getGameData();
    return key ? json::at(all, *key) : all;
}

std::string Game_GetName() {
    return json::get(Config_GetValue("game"), "name", "");
}

// Looks up the store's entry under "appIDs" in the section "build", and gives nothing when there
// is no text to read there.
OptionalText Game_GetAppID(std::string_view store) {
    return json::as<std::string>(json::at(Config_GetValue("build"), "appIDs", store));
}

std::vector<std::string> Game_GetSupportedStores() {
    return json::list<std::string>(json::at(Config_GetValue("build"), "supportedStores"));
}

std::string Game_GetVersion() {
    return buildNumber("version");
}

std::string Game_GetBuild() {
    return buildNumber("build");
}

// The configured rate also decides how `Game_GetRemainingTimeOnTimer` turns frames into seconds.
double Game_GetFPS() {
    return json::get<double>(Config_GetValue("game"), "fps", framesPerSecond);
}

// Touch is the default, so `Game_IsInputTypeTouch` is true for a configuration that names no type.
std::string Game_GetInputType() {
    return json::get(Config_GetValue("input"), "type", "touch");
}

bool Game_IsInputTypeTouch() {
    return Game_GetInputType() == "touch";
}

void Game_CreateHud() {
    Game::get().createHud();
}

void Game_ShowFirstGameScene() {
    Game::get().showFirstGameScene();
}

void Game_ShowMainMenu() {
    Game::get().showMainMenu();
}

void Game_ShowHints() {
    Game::get().showHints();
}

void Game_ShowSettings() {
    Game::get().showSettings();
}

// Without an argument this reads the state; the overload below, with one, sets it.
bool Game_IsActive() {
    return Game::get().isActive;
}

void Game_IsActive(bool value) {
    Game::get().isActive = value;
}

bool Game_HaveLeftGameTemporarily() {
    return Game::get().haveLeftGameTemporarily;
}

void Game_HaveLeftGameTemporarily(bool value) {
    Game::get().haveLeftGameTemporarily = value;
}

// The timer receives the action as wrapped by `holdingScenes`, not the bare one. Code that starts
// a timer on `Game::timers` directly has to do that wrapping itself.
void Game_StartTimer(const std::string& name, double frames, std::optional<int> iterations, bool paused,
                     Action onComplete) {
    Game::get().timers.startTimer({name, frames, frames, iterations, paused, holdingScenes(std::move(onComplete))});
}

void Game_CancelTimer(const std::string& name) {
    Game::get().timers.cancelTimer(name);
}

void Game_PauseTimer(const std::string& name) {
    Game::get().timers.setPaused(name, true);
}

void Game_ResumeTimer(const std::string& name) {
    Game::get().timers.setPaused(name, false);
}

// Looks at the time left and not at the pause, so a paused timer with frames left is still active.
// It asks in frames, since rounded seconds could turn a short rest into 0.
bool Game_IsTimerActive(const std::string& name) {
    return Game_GetRemainingTimeOnTimer(name).value_or(0) > 0;
}

// Gives nothing for an unknown timer. `decimals` matters only in seconds: 100 frames at 60 a
// second with one decimal give 1.7, while in frames the result is 100, unrounded.
std::optional<double> Game_GetRemainingTimeOnTimer(const std::string& name, bool inSeconds, int decimals) {
    const auto timer = Game_GetTimer(name);
    if (!timer)
        return std::nullopt;
    return inSeconds ? Utils::round(timer->remainingTime / Game_GetFPS(), decimals) : timer->remainingTime;
}

// Returned by value, so pausing or cancelling goes through the functions above, by name, and not
// through this result.
std::optional<GameTimer> Game_GetTimer(const std::string& name) {
    return Game::get().timers.getTimer(name);
}

std::vector<GameTimer> Game_GetTimers() {
    return Game::get().timers.getTimers();
}

// The key is what `Game_GetTransition` and `Game_CancelTransition` later take to find this
// transition.
Transition Game_NewTransition(const Visual& object, TransitionParams params, TransitionKind kind,
                              const std::string& key) {
    return Game::get().transitions.newTransition(object, std::move(params), kind, key);
}

Transition Game_GetTransition(const std::string& key) {
    return Game::get().transitions.get(key);
}

void Game_CancelTransition(const std::string& key) {
    Game::get().transitions.cancel(key);
}

void Game_CancelTransitions() {
    Game::get().transitions.cancelAll();
}

void Game_ClearPuzzles() {
    Game::get().puzzles.clear();
}

// Does not look for an id already in the list. Adding may move the whole list in memory, so
// pointers from `Game_GetPuzzle` must not be kept across this call.
void Game_AddPuzzle(int index, const Json& record) {
    Game::get().puzzles.emplace_back(index, record);
}

// Searches in the order of adding, so the first of two puzzles with the same id wins. Null when
// none matches.
const Puzzle* Game_GetPuzzle(const Json& id) {
    for (const Puzzle& puzzle : Game_GetPuzzles()) {
        if (puzzle.getID() == id)
            return &puzzle;
    }
    return nullptr;
}

const std::vector<Puzzle>& Game_GetPuzzles() {
    return Game::get().puzzles;
}

// This and the next two answers are constants, which neither the configuration nor a save can
// change.
bool Game_IsDebugEnabled() {
    return false;
}

bool Game_IsTestingEnabled() {
    return false;
}

bool Game_AreAdvertsEnabled() {
    return false;
}

// Unlike the constants above, this switch can change while the game runs, and it does not depend
// on `Game_IsDebugEnabled`.
bool Game_IsDebugDragModeEnabled() {
    return Game::get().isDebugDragModeEnabled;
}

void Game_EnableDebugDragMode() {
    Game::get().isDebugDragModeEnabled = true;
}

void Game_DisableDebugDragMode() {
    Game::get().isDebugDragModeEnabled = false;
}

} // namespace adventure::Callbacks
