#pragma once

#include "adventure/scenes/frontend/screen.hpp"

namespace adventure::frontend {

/// The time and the curve that a scene's data gives for one kind of slide: "page", "step", "pack" or "branch".
TransitionParams slideStyle(const Scene& scene, const std::string& kind);

/// Turns the group "<kind>Group" like a page: a picture of what it showed slides out, and the group itself in.
class PageTurner {
public:
    PageTurner(Scene& scene, std::string kind) : scene_(scene), kind_(std::move(kind)), name_(kind_ + "Group") {}

    bool isTurning() const { return Scene_GetTransition(name_).isActive(); }
    /// `refill` puts the new content into the group.
    void turn(Direction direction, const Action& refill);
    void stop();

private:
    Scene& scene_;
    std::string kind_;
    std::string name_;
    Visual picture_;
};

} // namespace adventure::frontend
