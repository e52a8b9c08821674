/*
 * Builds one screen, passes frames and activation to its script, and takes it down again. `load`
 * must come before `update` and `destroy`, which use the script and the brightness overlay without
 * testing for them. Two things decide what still reaches the script: `active_`, and `liveScript_`,
 * which becomes null at the end of `destroy` although the script object remains. Timers,
 * transitions and points of interest are refused from the moment destruction begins.
 */
#include "adventure/scene.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/content.hpp"
#include "adventure/events.hpp"
#include "adventure/game.hpp"
#include "adventure/managers/analytics/callbacks.hpp"
#include "adventure/managers/audio/callbacks.hpp"
#include "adventure/managers/display/callbacks.hpp"
#include "adventure/managers/effects/callbacks.hpp"
#include "adventure/managers/scene/callbacks.hpp"
#include "adventure/scene_hold.hpp"
#include "adventure/scene_script.hpp"
#include "platform/display/shape.hpp"

namespace adventure {
namespace {

// Script factories take no arguments, so the scene is left here for `Scene::loading` while one
// runs. At other times it is null and `loading` throws.
Scene* sceneBeingLoaded = nullptr;

std::unique_ptr<SceneScript> makeScript(Scene& scene, const std::string& path) {
    const ScriptFactory* make = Game::get().findScript(path);
    sceneBeingLoaded = &scene;
    // A path without a registered factory gets a plain `SceneScript`, so that the rest of the
    // class need not handle a scene without a script.
    auto script = make ? (*make)() : std::make_unique<SceneScript>();
    sceneBeingLoaded = nullptr;
    return script;
}

} // namespace

Scene::Scene(std::string name, bool isOverlay) : name_(std::move(name)), overlay_(isOverlay) {}

Scene::~Scene() = default;

Scene& Scene::loading() {
    if (!sceneBeingLoaded)
        throw std::logic_error("a script can be made only by its scene");
    return *sceneBeingLoaded;
}

void Scene::load(const ScenePaths& paths) {
    // Marked before the script is made, so that callbacks wrapped in its constructor or in
    // `onLoad` already hold this scene. `shared_from_this` requires that a `shared_ptr` owns the
    // scene by now.
    runningMark_ = SceneHold::markRunning(shared_from_this());
    if (overlay_)
        Game_CreateSceneBlocker();
    else
        Hud_ShowButton("back");

    script_ = makeScript(*this, paths.scriptPath.value_or(sceneScriptPath(name_)));
    // Set before the layout is built, so that `getScript` works during the build and in `onLoad`.
    liveScript_ = script_.get();
    buildLayout(paths.layoutPath.value_or(content::layoutsDirectory + name_), *this);
    if (!Game_GetPreviousSceneName())
        Hud_HideButton("back");
    script_->onLoad();
    highlightCurrentTabIndex();
    runtime::dispatch(event::SceneLoaded{getAlias()});
    Analytics_LogScreenName(getAliasOrName());

    const Size screen = display::contentSize();
    // Twice the screen's size about its centre: a screen 1000 wide gets a shade of 2000, which
    // reaches 500 beyond either side.
    const ShapeHandle shade = display::newRect(display::contentCentre(), {screen.width * 2, screen.height * 2});
    shade->fill = colours::black.withAlpha(0.5);
    brightnessOverlay_ = shade;
    updateBrightness();
}

void Scene::activate() {
    active_ = true;
    if (liveScript_)
        liveScript_->onActivate();
    updateSoundAreas();
}

void Scene::deactivate() {
    active_ = false;
    // `activeScript` would give null here, as `active_` is already false.
    if (liveScript_)
        liveScript_->onDeactivate();
}

void Scene::update(const FrameEvent& frame) {
    if (activeScript()) {
        updateLayout(frame);
        if (Scene* primary = Game_GetCurrentScene(); primary && Game_IsPOIHighlightingEnabled())
            primary->highlightPointsOfInterest();
    }
    // Asked for again because updating the layout may have deactivated or destroyed the scene.
    if (SceneScript* script = activeScript())
        script->onUpdate(frame);
    updateBrightness();
}

void Scene::updateBrightness() {
    // Done on each update, since anything added to the scene later would otherwise lie above the
    // shade. A brightness of 0.4 gives it an alpha of 0.6, and full brightness hides it.
    brightnessOverlay_->toFront();
    brightnessOverlay_->alpha = 1 - Display_GetBrightness(true);
}

void Scene::destroy() {
    // A second call returns at once, even one made by a listener or hook further down. The flag
    // also stops those from starting new timers or transitions.
    if (std::exchange(destroyed_, true))
        return;
    brightnessOverlay_->removeSelf();
    cancelTimers();
    cancelTransitions();
    if (overlay_)
        Game_RemoveSceneBlocker();
    runtime::dispatch(event::ScenePreDestroy{name_, getAlias()});
    // At this point the script can still reach its elements; by `onDestroy` the layout is gone.
    script_->onPreDestroy();
    // The list holds plain pointers to elements, so it is emptied before the layout that they
    // belong to.
    pointsOfInterest_.clear();
    destroyLayout();
    runtime::dispatch(event::SceneDestroy{name_, getAlias()});
    script_->onDestroy();
    script_->scope.clear();
    liveScript_ = nullptr;
    // The mark lasts until the frame ends, so callbacks wrapped in the remainder of this frame
    // still keep the scene in memory.
    Clock::releaseAtFrameEnd(std::move(runningMark_));
}

OptionalText Scene::getAlias() const {
    return Scene_GetAlias(name_);
}

std::string Scene::getLayoutDirectory() const {
    return content::sceneDirectory(name_);
}

void Scene::fadeIn(double time, Action onComplete) {
    newTransition(getVisual(), {.time = time, .alpha = 1, .onComplete = std::move(onComplete)});
}

void Scene::fadeOut(double time, Action onComplete) {
    Game::get().scenes.fadeOutScreen(time, std::move(onComplete));
}

void Scene::fadeElement(std::string_view name, double alpha, double time, Action onComplete) {
    // An overlay's fades belong to the scene beneath it, and so end when the player moves on.
    Scene* owner = overlay_ && Game_GetCurrentScene() ? Game_GetCurrentScene() : this;
    owner->newTransition(getElement(name).getVisual(),
                         {.time = time, .alpha = alpha, .onComplete = std::move(onComplete)});
}

void Scene::fadeInElement(std::string_view name, double time, Action onComplete) {
    fadeElement(name, 1, time, std::move(onComplete));
}

void Scene::fadeOutElement(std::string_view name, double time, Action onComplete) {
    fadeElement(name, 0, time, std::move(onComplete));
}

void Scene::updateSoundAreas(const OptionalText& sceneName) const {
    const std::string& name = sceneName ? *sceneName : name_;
    const std::string alias = Scene_GetAlias(name).value_or(name);
    for (const std::string& area : Audio_GetSoundAreaNames()) {
        if (Audio_ShouldSoundAreaBePlaying(area, alias))
            Audio_PlaySoundArea(area);
        else
            Audio_StopSoundArea(area);
    }
    // Decided after the loop, and so has the last word should "global" also be among the area
    // names.
    if (Game_IsInFrontEnd())
        Audio_StopSoundArea("global");
    else
        Audio_PlaySoundArea("global");
}

Timer Scene::newTimer(double delay, Action action, int iterations, const std::string& tag) {
    if (destroyed_)
        return {};
    // The script that asks may belong to another scene than this one, such as an overlay. The
    // wrapper keeps the scenes marked at this moment in memory for as long as the action exists.
    return timers_.keep(timer::performWithDelay(delay, holdingScenes(std::move(action)), iterations), tag);
}

Transition Scene::newTransition(const Visual& object, TransitionParams params, TransitionKind kind,
                                const std::string& tag) {
    return destroyed_ ? Transition() : transitions_.newTransition(object, std::move(params), kind, tag);
}

ElementList Scene::getTabbedElements() const {
    return getElementsWithProperty("tabIndex");
}

void Scene::setCurrentTabIndex(int index) {
    const int count = std::max(static_cast<int>(getTabbedElements().size()), 1);
    // With three elements 0 becomes 3 and 4 becomes 1; any overshoot goes to the end, not by
    // remainder. The result is compared with the elements' own `tabIndex`, so they should be
    // numbered from 1 without gaps: with 1, 2 and 4 the count is 3, and 4 is never reached.
    tabIndex_ = index < 1 ? count : index > count ? 1 : index;
}

int Scene::getCurrentTabIndex() {
    // Wrapped anew, because elements may have gone since the index was set.
    setCurrentTabIndex(tabIndex_);
    return tabIndex_;
}

void Scene::incrementCurrentTabIndex(int step) {
    setCurrentTabIndex(getCurrentTabIndex() + step);
    highlightCurrentTabIndex();
}

void Scene::highlightCurrentTabIndex() {
    for (const Element* element : getTabbedElements()) {
        // The highlight is a separate element, referred to by name. It shows only for the current
        // index, and not at all with touch input.
        if (const auto highlight = element->getTabHighlight())
            getElement(*highlight).setVisible(!Game_IsInputTypeTouch() && element->getTabIndex() == tabIndex_);
    }
}

bool Scene::pressCurrentTabIndex() {
    for (Element* element : getTabbedElements()) {
        if (element->getTabIndex() == tabIndex_) {
            onElementPress(*element);
            return true;
        }
    }
    return false;
}

void Scene::addPointOfInterest(Element& element) {
    if (element && !destroyed_)
        pointsOfInterest_.push_back(&element);
}

void Scene::removePointOfInterest(Element& element) {
    const auto last = std::find(pointsOfInterest_.rbegin(), pointsOfInterest_.rend(), &element);
    if (last == pointsOfInterest_.rend())
        return;
    // `base` of a reverse iterator points one past its element. For a match at position 1,
    // `last.base()` is at 2 and `std::next(last).base()` at 1, which is the one to erase.
    pointsOfInterest_.erase(std::next(last).base());
    element.poiHighlight->removeSelf();
}

void Scene::clearPointsOfInterest() {
    // Removal searches from the back and so finds this very entry, which shortens the list on
    // every pass even if an element was added twice.
    while (!pointsOfInterest_.empty())
        removePointOfInterest(*pointsOfInterest_.back());
}

Element& Scene::getPointOfInterest(int position) const {
    return position >= 1 && position <= countPointsOfInterest() ? *pointsOfInterest_[position - 1] : Element::missing();
}

void Scene::highlightPointsOfInterest() {
    for (Element* element : pointsOfInterest_) {
        // Called on every frame, so an element that already has its emitter is passed over.
        if (!element->getVisual() || element->poiHighlight)
            continue;
        const Value offset = element->field("poiOffset");
        element->poiHighlight = Effects_NewEmitter("poi");
        // A missing coordinate counts as 0: an element at (100, 50) with only a y offset of -20 is
        // marked at (100, 30).
        element->poiHighlight->setPosition(element->getPosition() +
                                           Point{offset["x"].valueOr(0.0), offset["y"].valueOr(0.0)});
    }
}

} // namespace adventure
