/*
 * Moves the stage to a random offset on frame events, then puts it back at the origin from a timer
 * that `stop` starts. A timed shake ends through that same `stop`, before its completion action
 * runs.
 */
#include "platform/display/stage_shaker.hpp"

#include "platform/base/random.hpp"
#include "platform/display/stage.hpp"

namespace platform {

StageShaker::~StageShaker() {
    if (isShaking() || settling_.isActive())
        display::stage()->setPosition({});
}

void StageShaker::start(std::optional<double> duration, Action onComplete) {
    if (isShaking())
        stop();
    frames_ = scope_.listen<FrameEvent>([this, count = 0](const FrameEvent&) mutable {
        // The count starts at 0, so the first frame already moves the stage; a period of 2 then
        // skips every other frame. The lower bound of 1 prevents a division by zero.
        if (count++ % std::max(period, 1) == 0) {
            display::stage()->x = rng::integer(-powerX, powerX);
            display::stage()->y = rng::integer(-powerY, powerY);
        }
    });
    if (!duration)
        return;
    duration_.cancel();
    duration_ = scope_.keep(timer::performWithDelay(*duration, [this, onComplete = std::move(onComplete)] {
        stop();
        if (onComplete)
            onComplete();
    }));
}

void StageShaker::cancel() {
    frames_.cancel();
    duration_.cancel();
    settling_.cancel();
}

void StageShaker::stop() {
    frames_.cancel();
    settling_.cancel();
    settling_ = scope_.keep(timer::performWithDelay(50, [] { display::stage()->setPosition({}); }));
}

} // namespace platform
