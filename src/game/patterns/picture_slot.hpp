#pragma once

#include "adventure/scene.hpp"
#include "game/prelude.hpp"

namespace game {

/// The size of every background.
constexpr Size backgroundSize{570, 360};

/// Shows one picture of the scene's folder at a time, on top of the scene: a pulled book, a frame of an animation.
class PictureSlot {
public:
    explicit PictureSlot(Scene& scene) : scene_(scene) {}

    const Visual& show(const std::string& file, Size size, Point centre);
    void clear() { picture_->removeSelf(); }

private:
    Scene& scene_;
    Visual picture_;
};

} // namespace game
