#pragma once

#include "adventure/scene.hpp"

#include <set>

namespace adventure {

/// The primary scene and the overlays above it: how they are loaded, changed and closed.
/// Wherever a scene is named, its alias will do.
class Navigator {
public:
    /// Null when it is refused: the overlay is open already, or another load is in progress.
    Scene* loadScene(const std::string& name, OptionalTime fadeTime = {}, bool isOverlay = false,
                     const ScenePaths& paths = {});
    void loadFrontendScene(const std::string& key, OptionalTime fadeTime = {}, bool isOverlay = false);
    /// Replaces the primary scene under a cross-fade.
    void changeScene(const std::string& name, OptionalTime time = {}, const ScenePaths& paths = {});
    /// Changes to a neighbouring scene, if there is one and no change is under way.
    void goToScene(const OptionalText& name, OptionalTime time);
    void closeOverlayScene(const std::string& name, OptionalTime fadeTime = {}, Action onClosed = {});
    void closeAllOverlayScenes(OptionalTime fadeTime = {}, const std::vector<std::string>& namesToKeep = {});
    /// Cuts short the fade-in of a scene that is being loaded.
    void finishLoading();
    void destroyAll();

    Scene* getCurrentScene() const { return primary_.get(); }
    Scene* getOverlayScene(const std::string& name) const;
    /// In the order they were opened.
    std::vector<Scene*> getAllOverlayScenes() const;
    const OptionalText& getLastVisitedSceneName() const { return lastVisitedSceneName_; }
    bool isLoadingScene() const { return isLoadingScene_; }
    bool isChangingScene() const { return crossFade_.isActive(); }

    void update(const FrameEvent& frame);
    /// Asks the overlays from the top down, then the primary scene, until one deals with it.
    bool offerBackButtonPress();
    /// Covers the screen, all but the HUD, with a picture of itself that then fades away.
    Transition fadeOutScreen(double time, Action onComplete = {});

    /// Aliases, or the names of scenes without one.
    std::set<std::string> visitedScenes;
    bool inFrontEnd = true;

private:
    void activate(const std::shared_ptr<Scene>& scene);
    void finishClosing(Scene& overlay, const std::string& nameGiven, const Action& onClosed);
    void raiseStills() const;

    std::shared_ptr<Scene> primary_;
    std::vector<std::shared_ptr<Scene>> overlays_;
    std::vector<std::shared_ptr<Scene>> activeScenes_;
    /// Built, but not yet activated.
    std::shared_ptr<Scene> loading_;
    std::vector<Visual> stills_;
    OptionalText lastVisitedSceneName_;
    bool isLoadingScene_ = false;
    Transition fadeIn_;
    Transition crossFade_;
    Scope scope_;
};

} // namespace adventure
