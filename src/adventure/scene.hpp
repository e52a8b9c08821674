#pragma once

#include "adventure/item.hpp"
#include "adventure/layout.hpp"
#include "adventure/tagged_tasks.hpp"

namespace adventure {

class SceneScript;

/// Where a scene's layout folder and script are, when they are not those of its name.
struct ScenePaths {
    OptionalText layoutPath;
    OptionalText scriptPath;
};

/// One loaded screen: a layout with a script, timers and transitions. `destroy` takes effect at once, but the scene,
/// its script and its elements stay in memory at least until the frame ends.
class Scene : public Layout, public std::enable_shared_from_this<Scene> {
public:
    Scene(std::string name, bool isOverlay);
    ~Scene();

    /// Makes the script and the layout.
    void load(const ScenePaths& paths);
    void activate();
    void deactivate();
    void update(const FrameEvent& frame);
    void destroy();
    /// A primary scene stays active when it is destroyed.
    bool isActive() const { return active_; }
    bool isDestroyed() const { return destroyed_; }
    bool isOverlay() const { return overlay_; }

    const std::string& getName() const { return name_; }
    OptionalText getAlias() const;
    std::string getAliasOrName() const { return getAlias().value_or(name_); }
    /// With a final slash.
    std::string getLayoutDirectory() const;
    /// Null after `destroy`, and when the script is of another class.
    template <class Script = SceneScript>
    Script* getScript() const {
        return dynamic_cast<Script*>(liveScript_);
    }

    void show() { getVisual()->isVisible = true; }
    void hide() { getVisual()->isVisible = false; }
    /// The caller sets the alpha to 0 first.
    void fadeIn(double time, Action onComplete = {});
    /// Covers the screen with a picture of itself that fades away, even when the scene is destroyed meanwhile.
    void fadeOut(double time, Action onComplete = {});
    void fadeElement(std::string_view name, double alpha, double time = 500, Action onComplete = {});
    void fadeInElement(std::string_view name, double time = 500, Action onComplete = {});
    void fadeOutElement(std::string_view name, double time = 500, Action onComplete = {});
    /// Starts and stops the sound areas for this scene, or for the one named.
    void updateSoundAreas(const OptionalText& sceneName = {}) const;

    // Timers and transitions end with the scene; a destroyed scene starts none.
    Timer newTimer(double delay, Action action, int iterations = 1, const std::string& tag = {});
    Timer getTimer(const std::string& tag) const { return timers_.get(tag); }
    void cancelTimer(const std::string& tag) { timers_.cancel(tag); }
    void pauseTimer(const std::string& tag) const { getTimer(tag).pause(); }
    void resumeTimer(const std::string& tag) const { getTimer(tag).resume(); }
    void cancelTimers() { timers_.cancelAll(); }
    Transition newTransition(const Visual& object, TransitionParams params, TransitionKind kind = TransitionKind::To,
                             const std::string& tag = {});
    Transition getTransition(const std::string& tag) const { return transitions_.get(tag); }
    void cancelTransition(const std::string& tag) { transitions_.cancel(tag); }
    void cancelTransitions() { transitions_.cancelAll(); }

    // The tab order counts from 1 and wraps around.
    ElementList getTabbedElements() const;
    void setCurrentTabIndex(int index);
    int getCurrentTabIndex();
    void incrementCurrentTabIndex(int step = 1);
    void decrementCurrentTabIndex(int step = 1) { incrementCurrentTabIndex(-step); }
    void highlightCurrentTabIndex();
    /// Runs only the script's hook. False when no element has the index.
    bool pressCurrentTabIndex();

    void addPointOfInterest(Element& element);
    void addPointOfInterest(std::string_view name) { addPointOfInterest(getElement(name)); }
    void removePointOfInterest(Element& element);
    void removePointOfInterest(std::string_view name) { removePointOfInterest(getElement(name)); }
    void clearPointsOfInterest();
    /// From 1; the missing element when there is none.
    Element& getPointOfInterest(int position) const;
    const ElementList& getPointsOfInterest() const { return pointsOfInterest_; }
    int countPointsOfInterest() const { return static_cast<int>(pointsOfInterest_.size()); }

    // The script's hooks, with what follows each. All but the first two do nothing while the scene is not active.
    OptionalText getPhotoStatusText();
    void skipPuzzle();
    PressResult onElementPress(Element& element);
    void onElementLongPress(Element& element);
    void onElementTouch(Element& element, const TouchEvent& touch);
    void onElementTap(Element& element, const TapEvent& tap);
    /// Used or refused, with the script's message if it gave one; nothing while the scene is not active.
    std::optional<ItemUse> onItemUse(Element& element, const Item& item);
    void onItemPickup(const std::string& id);
    void onItemCombine();
    void onItemSplit();
    void onInventoryOpened();
    void onInventoryClosed();
    void onOverlaySceneOpened(const std::string& name);
    void onOverlaySceneClosed(const std::string& name);
    void onPrePhoto(bool isSaveImage);
    void onPostPhoto(bool isSaveImage);
    void onGameSave();
    bool onBackButtonPress();

private:
    friend class SceneScript;

    /// The scene whose script is being constructed.
    static Scene& loading();
    SceneScript* activeScript() const { return active_ ? liveScript_ : nullptr; }
    void refreshSoundAreas() const;
    void updateBrightness();
    void highlightPointsOfInterest();

    std::string name_;
    bool overlay_;
    bool active_ = false;
    bool destroyed_ = false;
    int tabIndex_ = 1;
    ElementList pointsOfInterest_;
    Visual brightnessOverlay_;
    std::shared_ptr<void> runningMark_;
    std::unique_ptr<SceneScript> script_;
    SceneScript* liveScript_ = nullptr;
    TaggedTasks timers_;
    TaggedTasks transitions_;
};

} // namespace adventure
