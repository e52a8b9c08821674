#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/display_object.hpp"

namespace adventure {

/// A display object that stays above every scene, across scene changes.
struct FloatingObject {
    Visual object;
    /// Kept above the other floating objects.
    bool isPrimary = false;
    /// To be removed in the next frame.
    bool removeMe = false;
};

/// What lies over the scenes without belonging to one: flashes, the scene blocker and floating objects.
class ScreenLayers {
public:
    ~ScreenLayers();

    /// Without an object the whole screen flashes white.
    void flashCurrentScene(double delay, double time, Visual object, double alpha);
    void raiseFlashes();
    void removeFlashes();

    void createSceneBlocker();
    void removeSceneBlocker() { blocker_->removeSelf(); }

    void addFloatingDisplayObject(Visual object) { floating_.push_back({std::move(object)}); }
    std::vector<FloatingObject>& getFloatingDisplayObjects() { return floating_; }
    void removeAllFloatingDisplayObjects(bool now);
    void setFloatingDisplayObjectsVisible(bool visible);
    void setPrimaryFloatingDisplayObject(const Visual& object);
    void moveFloatingDisplayObjectsToFront();
    /// Drops those that are gone or marked, and raises the rest: the first of the list, then the primary one, on top.
    void cleanFloatingDisplayObjects();

private:
    std::vector<Visual> flashes_;
    Visual blocker_;
    std::vector<FloatingObject> floating_;
};

} // namespace adventure
