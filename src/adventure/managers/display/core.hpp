#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// The screen's brightness, and the suffix that a build may force on picture files.
class Display : public ManagerOf<Display> {
public:
    Display();

    double getBrightness(bool mapped) const;
    const OptionalText& getForcedSuffix() const { return forcedSuffix_; }
    double getForcedScale() const;

private:
    double brightnessDefault_;
    double brightnessMin_;
    double brightnessMax_;
    OptionalText forcedSuffix_;
};

} // namespace adventure::managers
