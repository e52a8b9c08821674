/*
 * Joins the overlay scene "hud" with its messages, answers and cinematic bars, and settles once
 * per update which buttons show. The parts all work on the one overlay, which is loaded first.
 * Cinematic mode and outside callers share `hideAllButtons_`, which the last step of `update`
 * applies.
 */
#include "adventure/hud/hud.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/events.hpp"
#include "adventure/hud/button_rules.hpp"
#include "adventure/scenes/hud/scene.hpp"

namespace adventure {
namespace {

constexpr double showDelay = 50;

std::shared_ptr<Scene> loadOverlay() {
    const auto layout = json::get<std::string>(Config_GetValue("hud"), "layout");
    const std::string folder = layout ? Game_GetLayoutsDirectory() + *layout : "adventure/scenes/hud";
    Game_LoadOverlayScene("hud", {}, folder, HudScene::path);
    Scene* overlay = Game_GetOverlayScene("hud");
    if (!overlay)
        throw std::logic_error("The HUD cannot be made while a scene is loading");
    return overlay->shared_from_this();
}

} // namespace

// `scene_` is declared before the other members, so it is loaded by the time they are built from
// it.
Hud::Hud() : scene_(loadOverlay()), messages(scene_->getVisual()), answers(*scene_), cinematic_(*scene_) {
    if (!buttonRules::hasCamera()) {
        scene_->hideElement("camera");
        scene_->hideElement("photoAlbum");
    }
    fadeNavigationsButtons({}, 1, {});
    // Runs although the mode is not on: with no time given it hides the bars and the blocker at
    // once.
    stopCinematic({});

    const auto updateTooltips = [this](const auto&) { buttonRules::updateTooltipVisibility(*scene_); };
    scope_.listen<event::OverlaySceneLoaded>(updateTooltips);
    scope_.listen<event::OverlaySceneClosed>(updateTooltips);
    // The scene that would have ended the mode is gone when the player comes back from the menu.
    scope_.listen<event::GamePaused>([this](const auto&) { stopCinematic({}); });
}

// The order matters. The cinematic step may clear `hideAllButtons_` for this same frame, `toFront`
// hides buttons that `showForState` may have shown, and `restrict` has the last word.
void Hud::update(const FrameEvent&) {
    cinematic_.update();
    buttonRules::showForState(*scene_, answers.isShown());
    toFront();
    buttonRules::restrict(*scene_, hideAllButtons_ || Game_IsInFrontEnd());
}

void Hud::toFront() {
    scene_->getVisual()->toFront();
    if (!messages.hasActiveMessage())
        return;
    messages.toFront();
    for (const auto* covered : {"hints", "home", "settings"})
        scene_->hideElement(covered);
}

void Hud::hide() {
    showTimer_.cancel();
    scene_->hide();
}

void Hud::show() {
    // A second call does not restart the wait, and `hide` cancels it.
    if (!showTimer_.isActive())
        showTimer_ = scope_.keep(timer::performWithDelay(showDelay, [this] { scene_->show(); }));
}

void Hud::destroy() {
    scope_.clear();
    messages.stopListening();
}

HudScene* Hud::buttons() const {
    return scene_->getScript<HudScene>();
}

void Hud::fadeNavigationsButtons(OptionalTime time, double alpha, OptionalTime delay) {
    for (const auto* name : {"left", "right", "back"}) {
        const Visual button = scene_->getElement(name).getVisual();
        // With a time, the delay goes into the transition. With a delay alone, the alpha jumps
        // when the delay is over. With neither, it changes now.
        if (time)
            transition::to(button, {.time = *time, .delay = delay.value_or(0), .alpha = alpha});
        else if (delay)
            button->own(timer::performWithDelay(*delay, [button, alpha] { button->alpha = alpha; }));
        else
            button->alpha = alpha;
    }
}

void Hud::startCinematic(OptionalTime time) {
    // A repeated start leaves the flag alone, so buttons brought back during the mode stay.
    if (!cinematic_.start(time))
        return;
    hideAllButtons_ = true;
}

void Hud::stopCinematic(OptionalTime time) {
    // The buttons stay hidden until the bars have gone. A new start before that drops this
    // listener, and the flag stays set.
    cinematic_.stop(time, [this] { hideAllButtons_ = false; });
}

} // namespace adventure
