/*
 * Runs the movements of an element over time: scaling, flashing, shaking, fading and keyframes.
 * Timers are handed to the display object, so their callbacks can use visual_ freely while it
 * exists. Fading and keyframes go on without end because their last step starts the next round,
 * while a shake ends by itself and returns the object to its place.
 */
#include "adventure/elements/element.hpp"
#include "adventure/elements/look.hpp"
#include "adventure/managers/audio/callbacks.hpp"
#include "adventure/managers/scene/callbacks.hpp"
#include "platform/base/random.hpp"

namespace adventure {
namespace {

// Text names a single sound. An object with name and index picks from a group, one with just a
// name plays a random member, and anything else is silent.
void playKeyframeSound(const Value& sound) {
    const auto group = sound["name"].as<std::string>();
    if (const auto name = sound.as<std::string>())
        Audio_PlaySound(*name);
    else if (const auto index = sound["index"].as<int>(); group && index)
        Audio_PlaySoundFromGroup(*group, *index);
    else if (group)
        Audio_PlayRandomSoundFromGroup(*group);
}

double randomOffset(double amplitude) {
    // The fraction is dropped, so 2.9 reaches as far as 2, and an amplitude below 1 doesn't move
    // that axis.
    const int reach = static_cast<int>(amplitude);
    return rng::integer(-reach, reach);
}

} // namespace

void Element::scaleIn(double time, Action onComplete) {
    Scene_NewTransition(visual_, {.time = time, .xScale = 1, .yScale = 1, .onComplete = std::move(onComplete)});
}

void Element::scaleOut(double time, Action onComplete) {
    // Only the scale changes: isVisible() still answers true afterwards.
    Scene_NewTransition(visual_, {.time = time, .xScale = 0.001, .yScale = 0.001, .onComplete = std::move(onComplete)});
}

void Element::startFlashing(double interval) {
    stopFlashing();
    visual_->alpha = 1;
    const auto blink = [this, lit = true]() mutable {
        lit = !lit;
        visual_->alpha = lit ? 1 : 0.01;
    };
    flashing_ = visual_->own(timer::performWithDelay(interval, blink, timer::forever));
}

bool Element::shake(double duration, Point amplitude, int period) {
    constexpr double settlingTime = 50;
    if (shaking_.isActive() || !visual_)
        return false;
    // Until the last shake has settled, the object is not at rest.
    if (!settling_.isActive())
        restPosition_ = getPosition();
    // A pending return would otherwise pull the object back in the middle of the new shake. It
    // must come after the check above, which needs to know whether the timer was running.
    settling_.cancel();

    // Each jolt starts from the resting place, so offsets don't add up. A period of 2 moves on
    // frames 0, 2 and 4; max avoids a division by zero.
    const Task jolts = visual_->own(runtime::signal<FrameEvent>().add([=, this, frame = 0](const FrameEvent&) mutable {
        if (frame++ % std::max(period, 1) == 0)
            setPosition(restPosition_ + Point{randomOffset(amplitude.x), randomOffset(amplitude.y)});
    }));
    shaking_ = visual_->own(timer::performWithDelay(duration, [=, this] {
        jolts.cancel();
        settling_ = visual_->own(timer::performWithDelay(settlingTime, [this] { setPosition(restPosition_); }));
    }));
    return true;
}

void Element::startFadingInAndOut(Range time, Range alpha) {
    if (visual_)
        fadeTowards(alpha.max, alpha.min, time);
}

void Element::fadeTowards(double target, double next, Range time) {
    // Rounds inwards to whole numbers within the range: 0.5 to 2.5 draws from 1 to 2.
    const double duration = rng::integer(static_cast<int>(std::ceil(time.min)), static_cast<int>(std::floor(time.max)));
    transition::to(visual_,
                   {.time = duration, .alpha = target, .onComplete = [=, this] { fadeTowards(next, target, time); }});
}

void Element::startKeyframes(const Json& keyframes) {
    for (const Json& keyframe : json::elements(keyframes)) {
        // All timers start together, so a time counts from the start of the round, not from the
        // previous keyframe. The callbacks keep references, so the list must outlive them.
        visual_->own(timer::performWithDelay(json::get(keyframe, "time", 0.0), [this, &keyframes, &keyframe] {
            applyProperties(visual_, keyframe);
            applySize(visual_, keyframe);
            playKeyframeSound(Value(json::at(keyframe, "sound")));
            // The last entry restarts the round, whatever its time, so the list has to be in order
            // of time or rounds overlap.
            if (&keyframe == &keyframes.back())
                startKeyframes(keyframes);
        }));
    }
}

} // namespace adventure
