#pragma once

#include "adventure/hud/callbacks.hpp"
#include "adventure/scene.hpp"

namespace platform {
struct UrlRequestEvent;
struct UserInputEvent;
} // namespace platform

namespace adventure {

/// A scene's behaviour. A new one is made for each load, before the layout: the constructor is the place to name the
/// previous scene or to enter the front end. A hook may change scene and go on; the old scene's elements then do
/// nothing.
class SceneScript {
public:
    SceneScript();
    SceneScript(const SceneScript&) = delete;
    SceneScript& operator=(const SceneScript&) = delete;
    virtual ~SceneScript() = default;

    // Called whether or not the scene is active.
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onPreDestroy() {}
    virtual void onDestroy() {}
    virtual void onSkipPuzzle() {}
    /// The language key of a photograph's caption.
    virtual OptionalText getPhotoStatusText() { return std::nullopt; }
    /// For a text field, text box or web view whose record names a `listener`.
    virtual void onUserInput(const std::string& /*listener*/, const UserInputEvent&) {}
    virtual void onUrlRequest(const std::string& /*listener*/, const UrlRequestEvent&) {}

    // Called only while the scene is active.
    virtual void onUpdate(const FrameEvent&) {}
    /// The element's own layout actions follow, unless the hook calls `endPress`.
    virtual void onElementPress(Element&) {}
    virtual void onElementLongPress(Element&) {}
    /// A hook that releases the touch's focus keeps the press from following.
    virtual void onElementTouch(Element&, const TouchEvent&) {}
    virtual void onElementTap(Element&, const TapEvent&) {}
    virtual ItemUse onItemUse(Element&, const Item&) { return ItemUse::refused(); }
    virtual void onItemPickup(const std::string& /*id*/) {}
    virtual void onItemCombine() {}
    virtual void onItemSplit() {}
    virtual void onInventoryOpened() {}
    virtual void onInventoryClosed() {}
    virtual void onOverlaySceneOpened(const std::string& /*name*/) {}
    virtual void onOverlaySceneClosed(const std::string& /*name*/) {}
    virtual void onPrePhoto(bool /*isSaveImage*/) {}
    virtual void onPostPhoto(bool /*isSaveImage*/) {}
    virtual void onGameSave() {}
    /// True when the script has dealt with it.
    virtual bool onBackButtonPress() { return false; }

    Scene& scene;

protected:
    /// A flag of this scene, or of the scene of that alias.
    Value flag(std::string_view name, std::string_view alias = {}) const;
    void setFlag(std::string_view name, Json value = true, std::string_view alias = {}) const;
    /// An item of the layout's data record.
    Value data(std::string_view key) const { return scene.getData(key); }

    template <class Type = Element>
    Type& element(std::string_view name) const {
        return scene.getElement<Type>(name);
    }
    ElementList elements(std::string_view name) const { return scene.getElements(name); }
    /// Shows or hides every element of the name.
    void show(std::string_view name, bool visible = true) const;
    void hide(std::string_view name) const { show(name, false); }

    /// A one-shot timer that ends with this scene.
    Timer after(double delay, Action action) const { return scene.newTimer(delay, std::move(action)); }
    /// A transition that ends with this scene.
    Transition animate(const Visual& object, TransitionParams params) const;

    /// In `onElementPress`: keeps the element's layout actions from following, and shows the message if there is one.
    void endPress(std::optional<PressResult::Message> message = {}) { press_ = {true, std::move(message)}; }

    /// For the script's listeners and requests, which end with the scene.
    Scope scope;

private:
    friend class Scene;

    PressResult press_;
};

} // namespace adventure
