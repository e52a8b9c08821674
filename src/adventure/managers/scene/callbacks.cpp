/*
 * Offers the current scene's flags, timers, transitions, elements and points of interest as free
 * functions. The scene is fetched at the time of the call and not kept, so the same call acts on
 * another scene once the game has moved on. While there is no scene, requests to it are dropped
 * and queries give an empty value or Element::missing(). The look-ups of aliases and verbose names
 * go to the SceneManager instead and need no scene. Flags are held by the game under keys that
 * flagKey builds.
 */
#include "adventure/managers/scene/callbacks.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/content.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/scene/core.hpp"

namespace adventure::Callbacks {
namespace {

// Setting and reading share this key, so a flag is found only under the alias and branch it was
// set with. Flag "open" of alias "hall" is "hall-open" on the default branch and "hall-b2-open" on
// a branch "b2".
std::string flagKey(std::string_view name, std::string_view alias) {
    const Scene* scene = Game_GetCurrentScene();
    // A given alias is used as it stands. For a scene that has one, pass the alias and not the
    // scene's name, or the key will differ from the one used when the alias is left out.
    std::string key = alias.empty() && scene ? scene->getAliasOrName() : std::string(alias);
    if (const std::string& branch = Branch_Get(); !branch.empty() && branch != Branch_GetDefaultBranchName())
        key += "-" + branch;
    return key.append("-").append(name);
}

} // namespace

OptionalText Scene_GetAlias(const std::string& sceneName) {
    return manager<managers::SceneManager>().getAlias(sceneName);
}

OptionalText Scene_GetSceneFromAlias(const std::string& alias) {
    return manager<managers::SceneManager>().getSceneFromAlias(alias);
}

// Takes an alias; a caller that has a scene name gets one from Scene_GetAlias first.
OptionalText Scene_GetSceneVerboseName(const std::string& alias) {
    return manager<managers::SceneManager>().getVerboseName(alias);
}

OptionalText Scene_GetCurrentSceneAlias() {
    return Game_GetCurrentSceneAlias();
}

void Scene_SetFlag(std::string_view name, Json value, std::string_view alias, bool silent) {
    Game_SetFlag(flagKey(name, alias), std::move(value), silent);
}

Value Scene_GetFlag(std::string_view name, std::string_view alias) {
    return Game_GetFlag(flagKey(name, alias));
}

// Without a scene the action is dropped and will not run, and the caller gets an empty Timer.
Timer Scene_NewTimer(double delay, Action action, int iterations, const std::string& key) {
    Scene* scene = Game_GetCurrentScene();
    return scene ? scene->newTimer(delay, std::move(action), iterations, key) : Timer();
}

Timer Scene_GetTimer(const std::string& key) {
    Scene* scene = Game_GetCurrentScene();
    return scene ? scene->getTimer(key) : Timer();
}

void Scene_CancelTimer(const std::string& key) {
    if (Scene* scene = Game_GetCurrentScene())
        scene->cancelTimer(key);
}

// With no scene this acts on an empty Timer, which therefore has to accept pause and resume.
void Scene_PauseTimer(const std::string& key) {
    Scene_GetTimer(key).pause();
}

void Scene_ResumeTimer(const std::string& key) {
    Scene_GetTimer(key).resume();
}

void Scene_CancelTimers() {
    if (Scene* scene = Game_GetCurrentScene())
        scene->cancelTimers();
}

Transition Scene_NewTransition(const Visual& object, TransitionParams params, TransitionKind kind,
                               const std::string& key) {
    Scene* scene = Game_GetCurrentScene();
    return scene ? scene->newTransition(object, std::move(params), kind, key) : Transition();
}

Transition Scene_GetTransition(const std::string& key) {
    Scene* scene = Game_GetCurrentScene();
    return scene ? scene->getTransition(key) : Transition();
}

void Scene_CancelTransition(const std::string& key) {
    if (Scene* scene = Game_GetCurrentScene())
        scene->cancelTransition(key);
}

void Scene_CancelTransitions() {
    if (Scene* scene = Game_GetCurrentScene())
        scene->cancelTransitions();
}

std::string Scene_GetLayoutDirectory(const OptionalText& alias) {
    // Only a missing alias falls back to the current scene; an unknown one does not.
    const auto name = alias ? Scene_GetSceneFromAlias(*alias) : Game_GetCurrentSceneName();
    return name ? content::sceneDirectory(*name) : "";
}

GroupHandle Scene_GetVisual() {
    return Game_GetCurrentSceneVisual();
}

Element& Scene_GetElement(std::string_view name) {
    Scene* scene = Game_GetCurrentScene();
    // A reference cannot be null, so missing() stands in, and callers such as Scene_ShowElement
    // use the result unchecked.
    return scene ? scene->getElement(name) : Element::missing();
}

ElementList Scene_GetElementsWithProperty(std::string_view property, const Json& value) {
    Scene* scene = Game_GetCurrentScene();
    return scene ? scene->getElementsWithProperty(property, value) : ElementList();
}

void Scene_ShowElement(std::string_view name) {
    Scene_GetElement(name).show();
}

void Scene_HideElement(std::string_view name) {
    Scene_GetElement(name).hide();
}

// Works on the element itself, so it does not look for a current scene.
void Scene_MoveElementToScreenEdge(Element& element, Edge edge, double margin) {
    Layout::moveElementToScreenEdge(element, edge, margin);
}

void Scene_MoveElementToScreenEdge(std::string_view name, Edge edge, double margin) {
    Scene_MoveElementToScreenEdge(Scene_GetElement(name), edge, margin);
}

Value Scene_GetData() {
    Scene* scene = Game_GetCurrentScene();
    return scene ? scene->getData() : Value();
}

Value Scene_GetData(std::string_view key) {
    Scene* scene = Game_GetCurrentScene();
    return scene ? scene->getData(key) : Value();
}

void Scene_SkipPuzzle() {
    if (Scene* scene = Game_GetCurrentScene())
        scene->skipPuzzle();
}

void Scene_AddPointOfInterest(Element& element) {
    if (Scene* scene = Game_GetCurrentScene())
        scene->addPointOfInterest(element);
}

// With no scene the name gives Element::missing(), which the other overload then drops because it
// tests for the scene again.
void Scene_AddPointOfInterest(std::string_view name) {
    Scene_AddPointOfInterest(Scene_GetElement(name));
}

void Scene_RemovePointOfInterest(Element& element) {
    if (Scene* scene = Game_GetCurrentScene())
        scene->removePointOfInterest(element);
}

void Scene_RemovePointOfInterest(std::string_view name) {
    Scene_RemovePointOfInterest(Scene_GetElement(name));
}

void Scene_ClearPointsOfInterest() {
    if (Scene* scene = Game_GetCurrentScene())
        scene->clearPointsOfInterest();
}

Element& Scene_GetPointOfInterest(int position) {
    Scene* scene = Game_GetCurrentScene();
    return scene ? scene->getPointOfInterest(position) : Element::missing();
}

ElementList Scene_GetPointsOfInterest() {
    Scene* scene = Game_GetCurrentScene();
    return scene ? scene->getPointsOfInterest() : ElementList();
}

int Scene_CountPointsOfInterest() {
    Scene* scene = Game_GetCurrentScene();
    return scene ? scene->countPointsOfInterest() : 0;
}

} // namespace adventure::Callbacks
