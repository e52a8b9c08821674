/*
 * Forwards free-function calls about scenes, overlays, floating objects and environment effects to
 * the managers held by the Game singleton. The managers are fetched anew in each call, so nothing
 * is cached here and a replaced environment or HUD is picked up at once. Two kinds of state lie
 * behind the functions. The previous, left and right scene names, the resume scene and the
 * transition switch are game flags, while visited scenes and the front-end mark belong to the
 * navigator. Environment and HUD may be absent, and calls meant for them then do nothing.
 */
#include "adventure/callbacks.hpp"

#include "adventure/environment.hpp"
#include "adventure/game.hpp"
#include "adventure/hud/hud.hpp"
#include "adventure/managers/branch/callbacks.hpp"

namespace adventure::Callbacks {
namespace {

Navigator& scenes() {
    return Game::get().scenes;
}

ScreenLayers& layers() {
    return Game::get().layers;
}

// An absent text is stored as a JSON null, not as an empty string, so "no scene" stays distinct
// from a scene with an empty name.
void setTextFlag(std::string_view key, const OptionalText& text) {
    Game_SetFlag(key, text ? Json(*text) : Json());
}

// Calls a member function of the environment through its pointer, or does nothing when there is no
// environment. The member's result is dropped, which is why Environment_IsEffectActive makes its
// own null check instead of coming through here.
template <class Operation, class... Args>
void onEnvironment(Operation operation, const Args&... args) {
    if (Environment* environment = Game::get().getEnvironment())
        (environment->*operation)(args...);
}

} // namespace

// The braces carry the layout path alone. Game_LoadOverlayScene is the variant that also passes a
// script path, and it fixes the overlay argument to true.
void Game_LoadScene(const std::string& name, OptionalTime fadeTime, bool isOverlay, const OptionalText& layoutPath) {
    scenes().loadScene(name, fadeTime, isOverlay, {layoutPath});
}

void Game_LoadFrontEndScene(const std::string& key, OptionalTime fadeTime, bool isOverlay) {
    scenes().loadFrontendScene(key, fadeTime, isOverlay);
}

// Config::fillDefaults adds the built-in screens to the "layouts" record, so after it has run they
// are found even if the configuration never mentions them. "packSelection" is not one of them and
// is found only when the configuration lists it.
bool Game_DoesFrontEndSceneExist(std::string_view key) {
    return !json::at(Config_GetValue("frontEnd"), "layouts", key).is_null();
}

void Game_ChangeScene(const std::string& name, OptionalTime time) {
    scenes().changeScene(name, time);
}

// The name is read from its flag at the moment of the call. If none is set, the empty optional
// goes to goToScene unchecked. The left and right variants below work alike.
void Game_GoToPreviousScene(OptionalTime time) {
    scenes().goToScene(Game_GetPreviousSceneName(), time);
}

void Game_SetPreviousSceneName(const OptionalText& name) {
    setTextFlag("game-previousSceneName", name);
}

OptionalText Game_GetPreviousSceneName() {
    return Game_GetFlag("game-previousSceneName").as<std::string>();
}

void Game_GoToLeftScene(OptionalTime time) {
    scenes().goToScene(Game_GetLeftSceneName(), time);
}

void Game_SetLeftSceneName(const OptionalText& name) {
    setTextFlag("game-leftSceneName", name);
}

OptionalText Game_GetLeftSceneName() {
    return Game_GetFlag("game-leftSceneName").as<std::string>();
}

void Game_GoToRightScene(OptionalTime time) {
    scenes().goToScene(Game_GetRightSceneName(), time);
}

void Game_SetRightSceneName(const OptionalText& name) {
    setTextFlag("game-rightSceneName", name);
}

OptionalText Game_GetRightSceneName() {
    return Game_GetFlag("game-rightSceneName").as<std::string>();
}

// "hints" is never recorded, so opening it leaves the scene that was stored before as the one to
// resume.
void Game_SetSceneToLoadOnResume(const std::string& name) {
    if (name == "hints")
        return;
    // Both flags are written whether or not the game has a pack selection, because the getter
    // decides which one to read. With branch "north" and scene "cellar",
    // "game-sceneToLoadOnResume" and "game-sceneToLoadOnResume-north" both become "cellar".
    Game_SetFlag("game-sceneToLoadOnResume", name);
    Game_SetFlag("game-sceneToLoadOnResume-" + Branch_Get(), name);
}

// With a "packSelection" screen the flag of the current branch is read, otherwise the common one.
// There is no fallback between them: a branch that has stored nothing gives no scene, even if the
// common flag holds one from another branch.
OptionalText Game_GetSceneToLoadOnResume() {
    const std::string pack = Game_DoesFrontEndSceneExist("packSelection") ? "-" + Branch_Get() : "";
    return Game_GetFlag("game-sceneToLoadOnResume" + pack).as<std::string>();
}

// Looks up by alias, so a scene's plain name finds nothing unless the two are the same.
bool Game_HasSceneBeenVisited(const std::string& alias) {
    return scenes().visitedScenes.contains(alias);
}

// May be null, so the getters below check it before they use the scene.
Scene* Game_GetCurrentScene() {
    return scenes().getCurrentScene();
}

OptionalText Game_GetCurrentSceneName() {
    const Scene* scene = Game_GetCurrentScene();
    return scene ? OptionalText(scene->getName()) : std::nullopt;
}

// An empty result has two meanings: there is no current scene, or the scene has no alias.
// Game_GetCurrentSceneName is empty only in the first case.
OptionalText Game_GetCurrentSceneAlias() {
    const Scene* scene = Game_GetCurrentScene();
    return scene ? scene->getAlias() : std::nullopt;
}

GroupHandle Game_GetCurrentSceneVisual() {
    const Scene* scene = Game_GetCurrentScene();
    return scene ? scene->getVisual() : nullptr;
}

OptionalText Game_GetLastVisitedSceneName() {
    return scenes().getLastVisitedSceneName();
}

bool Game_IsInFrontEnd() {
    return scenes().inFrontEnd;
}

// content::sceneDirectory reads this mark through the overload above, so set it before a scene's
// folder is worked out. For "hall" the folder is "game/content/layouts/frontEnd/hall/" when true
// and "game/content/layouts/hall/" when false.
void Game_IsInFrontEnd(bool value) {
    scenes().inFrontEnd = value;
}

// Compares with true instead of converting, so a flag that was never set counts as transitions
// being enabled.
bool Game_AreSceneTransitionsDisabled() {
    return Game_GetFlag("game-sceneTransitionsDisabled") == true;
}

void Game_DisableSceneTransitions() {
    Game_SetFlag("game-sceneTransitionsDisabled", true);
}

void Game_EnableSceneTransitions() {
    Game_SetFlag("game-sceneTransitionsDisabled", false);
}

void Game_LoadOverlayScene(const std::string& name, OptionalTime fadeTime, const OptionalText& layoutPath,
                           const OptionalText& scriptPath) {
    scenes().loadScene(name, fadeTime, true, {layoutPath, scriptPath});
}

void Game_CloseOverlayScene(const std::string& name, OptionalTime fadeTime, Action onClosed) {
    scenes().closeOverlayScene(name, fadeTime, std::move(onClosed));
}

void Game_CloseAllOverlayScenes(OptionalTime fadeTime, const std::vector<std::string>& namesToKeep) {
    scenes().closeAllOverlayScenes(fadeTime, namesToKeep);
}

std::vector<Scene*> Game_GetAllOverlayScenes() {
    return scenes().getAllOverlayScenes();
}

// Keeps the order of Game_GetAllOverlayScenes and adds one entry for each overlay, so the two
// lists match index by index as long as no overlay is opened or closed between the calls.
std::vector<GroupHandle> Game_GetAllOverlaySceneVisuals() {
    std::vector<GroupHandle> visuals;
    for (const Scene* overlay : Game_GetAllOverlayScenes())
        visuals.push_back(overlay->getVisual());
    return visuals;
}

Scene* Game_GetOverlayScene(const std::string& name) {
    return scenes().getOverlayScene(name);
}

bool Game_IsOverlaySceneLoaded(const std::string& name) {
    return Game_GetOverlayScene(name) != nullptr;
}

void Game_FlashCurrentScene(double delay, double time, const Visual& object, double alpha) {
    layers().flashCurrentScene(delay, time, object, alpha);
}

void Game_CreateSceneBlocker() {
    layers().createSceneBlocker();
}

void Game_RemoveSceneBlocker() {
    layers().removeSceneBlocker();
}

void Game_AddFloatingDisplayObject(const Visual& object) {
    layers().addFloatingDisplayObject(object);
}

void Game_RemoveAllFloatingDisplayObjects(bool now) {
    layers().removeAllFloatingDisplayObjects(now);
}

void Game_SetPrimaryFloatingDisplayObject(const Visual& object) {
    layers().setPrimaryFloatingDisplayObject(object);
}

// Gives a reference, not a copy, so edits made through it change the shared list. Adding or
// removing objects while looping over it can invalidate the iterators.
std::vector<FloatingObject>& Game_GetFloatingDisplayObjects() {
    return layers().getFloatingDisplayObjects();
}

void Game_HideFloatingDisplayObjects() {
    layers().setFloatingDisplayObjectsVisible(false);
}

void Game_ShowFloatingDisplayObjects() {
    layers().setFloatingDisplayObjectsVisible(true);
}

void Game_MoveFloatingDisplayObjectsToFront() {
    layers().moveFloatingDisplayObjectsToFront();
    // The HUD is raised after the floating objects. In the opposite order they would be the last
    // ones brought forward.
    if (Hud* hud = Game::get().getHud())
        hud->toFront();
}

// Without an environment no effect counts as active.
bool Environment_IsEffectActive(const std::string& name) {
    const Environment* environment = Game::get().getEnvironment();
    return environment && environment->isEffectActive(name);
}

void Environment_ActivateEffect(const std::string& name) {
    onEnvironment(&Environment::activateEffect, name);
}

void Environment_DeactivateEffect(const std::string& name) {
    onEnvironment(&Environment::deactivateEffect, name);
}

void Environment_DeactivateAllEffects() {
    onEnvironment(&Environment::deactivateAllEffects);
}

void Environment_HideEffect(const std::string& name) {
    onEnvironment(&Environment::hideEffect, name);
}

void Environment_ShowEffect(const std::string& name) {
    onEnvironment(&Environment::showEffect, name);
}

void Environment_Hide() {
    onEnvironment(&Environment::hide);
}

void Environment_Show() {
    onEnvironment(&Environment::show);
}

} // namespace adventure::Callbacks
