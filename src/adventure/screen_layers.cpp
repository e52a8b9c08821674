/*
 * Keeps three kinds of display object above the scenes. Flashes fade and remove themselves, and
 * raiseFlashes forgets the finished ones. The blocker is a single cover that swallows touches and
 * taps. Floating objects are removed in two steps: others set removeMe, and
 * cleanFloatingDisplayObjects later removes the marked ones and restores the order of the rest.
 */
#include "adventure/screen_layers.hpp"

#include "adventure/display_defaults.hpp"
#include "adventure/managers/scene/callbacks.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/input.hpp"

#include <ranges>

namespace adventure {
namespace {

ShapeHandle newScreenCover() {
    return display::newRect(display::contentCentre(), display::contentSize());
}

} // namespace

ScreenLayers::~ScreenLayers() {
    removeFlashes();
    removeSceneBlocker();
    // Removal has to happen now, as no later cleaning will find the marks.
    removeAllFloatingDisplayObjects(true);
}

void ScreenLayers::flashCurrentScene(double delay, double time, Visual object, double alpha) {
    if (!object) {
        object = newScreenCover();
        displayDefaults::applyColours(object);
    }
    object->alpha = alpha;
    object->setPosition(display::contentCentre());
    Scene_NewTransition(object,
                        {.time = time, .delay = delay, .alpha = 0, .onComplete = [object] { object->removeSelf(); }});
    flashes_.push_back(object);
}

void ScreenLayers::raiseFlashes() {
    std::erase_if(flashes_, [](const Visual& flash) { return !flash; });
    for (const Visual& flash : flashes_)
        flash->toFront();
}

void ScreenLayers::removeFlashes() {
    // The list is emptied before the first removal, so nothing that runs meanwhile sees a
    // half-removed list.
    for (const Visual& flash : std::exchange(flashes_, {}))
        flash->removeSelf();
}

void ScreenLayers::createSceneBlocker() {
    // Replaces an earlier blocker, as blocker_ can hold one and the older cover would stay behind.
    removeSceneBlocker();
    blocker_ = newScreenCover();
    blocker_->alpha = 0.01;
    blocker_->onTouch.add([](const TouchEvent& touch) {
        // Taking the focus keeps the rest of the touch on the cover, even if the finger moves
        // away.
        if (touch.phase == TouchPhase::Began)
            input::takeFocus(touch.target, touch);
        return true;
    });
    blocker_->onTap.add([](const TapEvent&) { return true; });
    if (const GroupHandle scene = Scene_GetVisual())
        scene->insert(blocker_);
}

void ScreenLayers::removeAllFloatingDisplayObjects(bool now) {
    for (FloatingObject& floating : floating_)
        floating.removeMe = true;
    if (now)
        cleanFloatingDisplayObjects();
}

void ScreenLayers::setFloatingDisplayObjectsVisible(bool visible) {
    for (const FloatingObject& floating : floating_)
        floating.object->isVisible = visible;
}

// Clears the flag of all other entries, so a newly touched object takes over the top place.
void ScreenLayers::setPrimaryFloatingDisplayObject(const Visual& object) {
    for (FloatingObject& floating : floating_)
        floating.isPrimary = floating.object == object;
}

void ScreenLayers::moveFloatingDisplayObjectsToFront() {
    for (const FloatingObject& floating : floating_) {
        if (!floating.removeMe)
            floating.object->toFront();
    }
}

void ScreenLayers::cleanFloatingDisplayObjects() {
    // Each object is raised in turn, so walking backwards leaves the first of the list on top: A,
    // B, C end with A above B above C. The primary one is raised after that.
    for (const FloatingObject& floating : std::views::reverse(floating_)) {
        if (floating.removeMe)
            floating.object->removeSelf();
        floating.object->toFront();
    }
    std::erase_if(floating_, [](const FloatingObject& floating) { return !floating.object; });
    for (const FloatingObject& floating : floating_) {
        if (floating.isPrimary)
            floating.object->toFront();
    }
}

} // namespace adventure
