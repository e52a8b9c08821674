/*
 * Slides a group's old content out as a captured picture while the refilled group slides in. Both
 * movements share one style read from the scene's data, and stop() ends them together.
 */
#include "adventure/scenes/frontend/slide.hpp"

#include "platform/display/capture.hpp"

namespace adventure::frontend {

TransitionParams slideStyle(const Scene& scene, const std::string& kind) {
    return {.time = scene.getData(kind + "SlideTime").valueOr(500.0),
            .easing = Easing::named(scene.getData(kind + "SlideEasing").valueOr("")).value_or(easing::outExpo)};
}

void PageTurner::turn(Direction direction, const Action& refill) {
    const Visual group = scene_.getElement(name_).getVisual();
    const Value captureOffset = scene_.getData("captureOffset");
    const Point offset{captureOffset["x"].valueOr(0.0), captureOffset["y"].valueOr(0.0)};
    const double width = display::contentSize().width;
    const double side = static_cast<int>(direction);

    // The picture must be taken before refill(), or it would show the new content leaving.
    picture_ = display::capture(group);
    picture_->setPosition(display::contentCentre() + offset);
    scene_.getVisual()->insert(picture_);
    refill();

    TransitionParams out = slideStyle(scene_, kind_);
    TransitionParams in = out;
    // With a width of 800 the picture leaves to -800 for Next and to 1200 otherwise.
    out.x = direction == Direction::Next ? -width : 1.5 * width;
    Scene_NewTransition(picture_, out, TransitionKind::To, name_ + "Capture");

    group->x = side * width;
    in.x = -side * offset.x / 2;
    if (kind_ == "page")
        in.y = offset.y;
    // The group's arrival ends the turn and takes the picture away.
    in.onComplete = [this] { stop(); };
    Scene_NewTransition(group, in, TransitionKind::To, name_);
}

void PageTurner::stop() {
    Scene_CancelTransition(name_);
    Scene_CancelTransition(name_ + "Capture");
    picture_->removeSelf();
}

} // namespace adventure::frontend
