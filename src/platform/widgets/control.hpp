#pragma once

#include "platform/display/group.hpp"

namespace platform {

/// Base of widgets and native views: a group of a fixed size, centred on its origin, that is touched as one piece.
class Control : public GroupObject {
public:
    /// For the owner's use.
    std::string id;

    Bounds localBounds() const override { return Bounds::around({}, size_); }

protected:
    explicit Control(Size size, std::string identifier = {});

    bool isAnchored() const override { return true; }
    /// Whether a point of the content area is on the control, which a finger finds a little larger when it is small.
    bool isUnder(Point content) const;
    /// Takes every touch, and hands on all steps of those that begin here, wherever the finger goes.
    void handleTouches(std::function<void(const TouchEvent&)> handler);

private:
    const Size size_;
};

} // namespace platform
