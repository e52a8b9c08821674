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
    void resize(Size size) { size_ = size; }
    /// Whether a point of the content area is on the control, which a finger finds a little larger when it is small.
    bool isUnder(Point content) const;
    /// Holds on to a touch that begins here. False for the steps of a touch that began elsewhere.
    bool follow(const TouchEvent& touch);

private:
    Size size_;
};

} // namespace platform
