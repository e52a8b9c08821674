/*
 * Moves two black bars in and out and blocks the scene and multitouch meanwhile. `start` and
 * `stop` may interrupt each other, so both first cancel the running slides. After a timed `stop`,
 * `update` must run regularly: it notices the end of the slide and calls `finishStopping`, which
 * unblocks the scene.
 */
#include "adventure/hud/cinematic.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/scene/callbacks.hpp"
#include "platform/input/input.hpp"

#include <ranges>

namespace adventure {

Cinematic::Cinematic(Scene& hud) : hud_(hud) {
    const ElementList elements = hud.getElements("blackBar");
    for (const Element* element : elements | std::views::take(2)) {
        const Visual& bar = element->getVisual();
        const double direction = bars_.empty() ? -1 : 1;
        // The first bar leaves upwards, the second downwards. With a height of 40, a first bar at
        // y 20 gets `awayY` 0, and a second at 300 gets 320.
        bars_.push_back({bar, bar->y, bar->y + direction * bar->contentHeight() / 2});
    }
}

bool Cinematic::start(OptionalTime time) {
    if (std::exchange(isOn_, true))
        return false;
    slides_.clear();
    onStopped_ = nullptr;
    input::setMultitouch(false);
    hud_.showElements("blackBar");
    hud_.showElement("sceneBlocker");
    Game_CreateSceneBlocker();
    Game_RemoveAllFloatingDisplayObjects(true);
    for (const Bar& bar : bars_) {
        // The slide runs from `awayY` to where the bar is now, so a bar left midway by a cancelled
        // slide must be put back first.
        bar.visual->y = bar.restY;
        if (time)
            slides_.keep(Scene_NewTransition(bar.visual, {.time = *time, .y = bar.awayY}, TransitionKind::From));
    }
    return true;
}

void Cinematic::stop(OptionalTime time, Action onStopped) {
    isOn_ = false;
    onStopped_ = std::move(onStopped);
    slides_.clear();
    input::setMultitouch(true);
    // Without bars no slide would start, so there would be nothing for `update` to watch.
    if (!time || bars_.empty())
        return finishStopping();
    for (const Bar& bar : bars_)
        slideOut_ = slides_.keep(Scene_NewTransition(bar.visual, {.time = *time, .y = bar.awayY}));
}

// The slide is watched rather than waited for, since it is cancelled when its scene goes.
void Cinematic::update() {
    if (onStopped_ && !slideOut_.isActive())
        finishStopping();
}

void Cinematic::finishStopping() {
    std::exchange(onStopped_, nullptr)();
    hud_.hideElement("sceneBlocker");
    Game_RemoveSceneBlocker();
    hud_.hideElements("blackBar");
    for (const Bar& bar : bars_)
        bar.visual->y = bar.restY;
}

} // namespace adventure
