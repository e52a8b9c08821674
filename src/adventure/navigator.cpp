/*
 * Runs the life of scenes: loadScene builds one, an optional fade-in follows, and finishLoading
 * activates it and makes it the primary scene unless it is an overlay. isLoadingScene_ stays set
 * from building to activation and turns away other loads meanwhile. Changing scenes lays a
 * captured still over the screen, swaps the scenes beneath it and lets the still fade. Closing an
 * overlay deactivates it at once but removes it only when its fade is over. Pending fades and
 * timers are kept in scope_, which destroyAll clears first.
 */
#include "adventure/navigator.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/events.hpp"
#include "adventure/game.hpp"
#include "adventure/managers/scene/callbacks.hpp"
#include "adventure/scene_hold.hpp"
#include "adventure/utils.hpp"
#include "platform/display/capture.hpp"

namespace adventure {
namespace {

// A name that is no alias comes back unchanged, so real names and aliases can be mixed freely.
std::string resolveAlias(const std::string& name) {
    return Scene_GetSceneFromAlias(name).value_or(name);
}

// For the scenes ruled out here the save keeps the resume scene set earlier, so a player returns
// to the last real scene and not to a menu.
bool canBeResumed(const Scene& scene) {
    return !Game_IsInFrontEnd() && scene.getName() != "branchSelection" && scene.getName() != "packSelection";
}

} // namespace

Scene* Navigator::loadScene(const std::string& name, OptionalTime fadeTime, bool isOverlay, const ScenePaths& paths) {
    if (isLoadingScene_ || (isOverlay && getOverlayScene(name)))
        return nullptr;
    const auto scene = std::make_shared<Scene>(resolveAlias(name), isOverlay);
    isLoadingScene_ = true;
    Game::get().layers.removeFlashes();
    inFrontEnd = false;
    Hud_RemoveCurrentDialogueOptions();
    Hud_RemoveCurrentMessage();
    Game_RemoveSceneBlocker();
    // Overlays count as well: opening one above "kitchen" records "kitchen".
    if (primary_)
        lastVisitedSceneName_ = primary_->getAliasOrName();
    runtime::dispatch(event::SceneLoading{Scene_GetAlias(name).value_or(name)});
    // Cleared before the load, so that neighbours set while loading survive. An overlay leaves
    // those of the primary scene alone.
    if (!isOverlay) {
        Game_SetLeftSceneName(std::nullopt);
        Game_SetRightSceneName(std::nullopt);
    }

    scene->load(paths);
    if (isOverlay) {
        if (primary_)
            primary_->onOverlaySceneOpened(scene->getName());
        runtime::dispatch(event::OverlaySceneLoaded{scene->getAliasOrName()});
        // Listed before the fade-in ends, so a second request for the same overlay is refused and
        // closeOverlayScene can already find it.
        overlays_.push_back(scene);
    } else {
        Hud_HideButton("skipPuzzle");
        raiseStills();
    }

    loading_ = scene;
    // With a fade the scene is returned before it is activated; without one it is active on
    // return.
    if (fadeTime) {
        scene->getVisual()->alpha = 0;
        fadeIn_ = scope_.keep(transition::to(
            scene->getVisual(), {.time = *fadeTime, .alpha = 1, .onComplete = [this] { finishLoading(); }}));
    } else {
        finishLoading();
    }
    return scene.get();
}

void Navigator::finishLoading() {
    // Taking the scene out makes a second call harmless, such as one that comes after the fade was
    // cut short.
    const auto scene = std::exchange(loading_, nullptr);
    if (!scene)
        return;
    // Stopping a fade halfway would leave the scene translucent, so its end value is set by hand.
    if (fadeIn_.isActive())
        scene->getVisual()->alpha = 1;
    fadeIn_.cancel();
    activate(scene);
    // Cleared last, so a load requested while the scene is being activated is refused.
    isLoadingScene_ = false;
}

void Navigator::activate(const std::shared_ptr<Scene>& scene) {
    runtime::dispatch(event::SceneVisited{scene->getName()});
    visitedScenes.insert(scene->getAliasOrName());
    activeScenes_.push_back(scene);
    std::shared_ptr<Scene> replaced;
    if (!scene->isOverlay()) {
        replaced = std::exchange(primary_, scene);
        // Has to precede Game_Save, or the save would still name the previous scene.
        if (canBeResumed(*scene))
            Game_SetSceneToLoadOnResume(scene->getName());
        Game_Save(true);
    }
    scene->activate();
    runtime::dispatch(event::SceneActivated{scene->getName()});
    if (replaced)
        replaced->destroy();
}

void Navigator::loadFrontendScene(const std::string& key, OptionalTime fadeTime, bool isOverlay) {
    const auto layout = json::as<std::string>(json::at(Config_GetValue("frontEnd"), "layouts", key));
    if (!layout)
        return;
    // Without a primary scene there is nothing to picture. With a fade the HUD is hidden when the
    // still is gone, otherwise right after the load.
    const bool fades = fadeTime && primary_;
    if (fades)
        fadeOutScreen(*fadeTime, Hud_Hide);
    loadScene(key, std::nullopt, isOverlay, {layout, frontEndScriptPath(key)});
    if (!fades)
        Hud_Hide();
}

void Navigator::changeScene(const std::string& name, OptionalTime time, const ScenePaths& paths) {
    if (isLoadingScene_)
        return;
    // During a running cross-fade no second still is taken. The new scene loads all the same, and
    // activate destroys the one it replaces.
    if (primary_ && !isChangingScene()) {
        primary_->cancelTimers();
        if (!Game_AreSceneTransitionsDisabled()) {
            Hud_StopCinematic();
            // The picture must be taken before the old scene is destroyed below. The time given
            // wins over the setting `sceneTransitionTime`, and with neither it is 0.
            crossFade_ = fadeOutScreen(time.value_or(Value(Config_GetValue("sceneTransitionTime")).valueOr(0.0)));
        }
        primary_->destroy();
    }
    loadScene(name, std::nullopt, false, paths);
}

void Navigator::goToScene(const OptionalText& name, OptionalTime time) {
    // changeScene makes some of these tests again, but they are needed here so that a refused move
    // does not touch the sound areas.
    if (!name || !primary_ || isLoadingScene_ || isChangingScene())
        return;
    primary_->updateSoundAreas(name);
    changeScene(*name, time);
}

void Navigator::closeOverlayScene(const std::string& name, OptionalTime fadeTime, Action onClosed) {
    Scene* open = getOverlayScene(name);
    if (!open)
        return;
    const auto overlay = open->shared_from_this();
    // An overlay still fading in is activated first, so that it goes through the ordinary
    // deactivation.
    if (overlay == loading_)
        finishLoading();
    if (overlay->isActive())
        overlay->deactivate();
    // The closure holds the overlay and a copy of the name, since both must outlast this call when
    // a fade delays the closing.
    const Action finish = [=, this, onClosed = holdingScenes(std::move(onClosed))] {
        finishClosing(*overlay, name, onClosed);
    };
    if (fadeTime) {
        fadeOutScreen(*fadeTime);
        scope_.keep(timer::performWithDelay(*fadeTime, finish));
    } else {
        overlay->hide();
        finish();
    }
}

void Navigator::finishClosing(Scene& overlay, const std::string& nameGiven, const Action& onClosed) {
    // It may have been closed a second time while it faded.
    const bool isFirst = !overlay.isDestroyed();
    if (isFirst) {
        overlay.destroy();
        if (primary_)
            primary_->onOverlaySceneClosed(nameGiven);
        std::erase(overlays_, overlay.shared_from_this());
    }
    // A repeated closing still gets its own callback, but the primary scene and the event's
    // listeners hear of the closing only once.
    if (onClosed)
        onClosed();
    if (isFirst)
        runtime::dispatch(event::OverlaySceneClosed{overlay.getName()});
}

void Navigator::closeAllOverlayScenes(OptionalTime fadeTime, const std::vector<std::string>& namesToKeep) {
    // Walks a copied list, because closing without a fade removes the overlay from overlays_ at
    // once.
    for (const Scene* overlay : getAllOverlayScenes()) {
        if (!Utils::tableContains(namesToKeep, overlay->getName()))
            closeOverlayScene(overlay->getName(), fadeTime);
    }
}

void Navigator::destroyAll() {
    scope_.clear();
    // Makes loadScene and changeScene refuse whatever the scenes ask for while they are destroyed.
    isLoadingScene_ = true;
    std::vector<std::shared_ptr<Scene>> all = Utils::reverseTable(overlays_);
    // With overlays A and B opened in that order, the sequence is the loading scene, the primary
    // scene, B, A. Either of the first two may be null.
    all.insert(all.begin(), {loading_, primary_});
    for (const auto& scene : all) {
        if (scene)
            scene->destroy();
    }
    for (const Visual& still : stills_)
        still->removeSelf();
}

Scene* Navigator::getOverlayScene(const std::string& name) const {
    const auto found = std::ranges::find(overlays_, resolveAlias(name), &Scene::getName);
    return found == overlays_.end() ? nullptr : found->get();
}

std::vector<Scene*> Navigator::getAllOverlayScenes() const {
    std::vector<Scene*> all;
    for (const auto& overlay : overlays_)
        all.push_back(overlay.get());
    return all;
}

void Navigator::update(const FrameEvent& frame) {
    for (const auto& overlay : overlays_)
        overlay->getVisual()->toFront();
    std::erase_if(activeScenes_, [](const auto& scene) { return scene->isDestroyed(); });
    // A copy, since an update may activate another scene and so add to activeScenes_.
    for (const auto& scene : std::vector(activeScenes_))
        scene->update(frame);
}

bool Navigator::offerBackButtonPress() {
    // A scene that an overlay opens in answer must not get the same press.
    const auto beneath = primary_;
    for (Scene* overlay : Utils::reverseTable(getAllOverlayScenes())) {
        if (overlay->onBackButtonPress())
            return true;
    }
    return beneath && beneath->onBackButtonPress();
}

Transition Navigator::fadeOutScreen(double time, Action onComplete) {
    // Hidden for the capture so that the HUD is not in the picture and does not fade with it;
    // outside the front end it is shown again immediately.
    Hud_Hide();
    const Visual still = stills_.emplace_back(display::captureScreen());
    if (!inFrontEnd)
        Hud_Show();
    const auto finish = [this, still, onComplete = holdingScenes(std::move(onComplete))] {
        still->removeSelf();
        std::erase(stills_, still);
        if (onComplete)
            onComplete();
    };
    return scope_.keep(transition::to(still, {.time = time, .alpha = 0, .onComplete = finish}));
}

// A new scene lands on top of the stage, and would cover the pictures that are fading over it.
void Navigator::raiseStills() const {
    for (const Visual& still : stills_)
        still->toFront();
}

} // namespace adventure
