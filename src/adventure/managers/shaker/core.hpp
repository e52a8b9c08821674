#pragma once

#include "adventure/manager.hpp"
#include "platform/display/stage_shaker.hpp"

namespace adventure::managers {

/// Shakes the whole screen.
class Shaker : public ManagerOf<Shaker>, private StageShaker {
public:
    Shaker() : ManagerOf("shaker") {}

    using StageShaker::isShaking;
    using StageShaker::start;
    using StageShaker::stop;

    void setPeriod(int frames) { period = frames; }
    int getPeriod() const { return period; }
    void setPowerX(int power) { powerX = power; }
    int getPowerX() const { return powerX; }
    void setPowerY(int power) { powerY = power; }
    int getPowerY() const { return powerY; }
    std::pair<int, int> getPower() const { return {powerX, powerY}; }

    void setPower(int x, int y) {
        setPowerX(x);
        setPowerY(y);
    }

    /// Ends the shaking without settling, and clears the power and the period.
    void destroy() {
        cancel();
        powerX = powerY = period = 0;
    }
};

} // namespace adventure::managers
