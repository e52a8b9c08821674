#pragma once

#include "platform/base/log.hpp"
#include "platform/display/stage_shaker.hpp"

namespace quimble {

/// Shakes the whole stage. A power is the largest offset on its axis; the stage moves once a period, in frames.
class Shaker : private platform::StageShaker {
public:
    using StageShaker::isShaking;
    using StageShaker::stop;

    void start(std::optional<double> duration = {}, platform::Action onComplete = {}) {
        platform::logInfo("QUIMBLE SHAKER");
        StageShaker::start(duration, std::move(onComplete));
    }

    void setPeriod(int frames) { period = frames; }
    int getPeriod() const { return period; }
    void setPower(int x, int y) { std::tie(powerX, powerY) = std::pair(x, y); }
    std::pair<int, int> getPower() const { return {powerX, powerY}; }
    void setPowerX(int x) { powerX = x; }
    int getPowerX() const { return powerX; }
    void setPowerY(int y) { powerY = y; }
    int getPowerY() const { return powerY; }
};

} // namespace quimble
