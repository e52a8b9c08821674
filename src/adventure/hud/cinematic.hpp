#pragma once

#include "adventure/scene.hpp"

namespace adventure {

/// Cinematic mode: black bars close in, and the scene takes no touches.
class Cinematic {
public:
    explicit Cinematic(Scene& hud);

    /// False when the mode is on already. Without a time the bars appear at once.
    bool start(OptionalTime time);
    /// `onStopped` follows when the bars have gone.
    void stop(OptionalTime time, Action onStopped);
    void update();

private:
    struct Bar {
        Visual visual;
        double restY = 0;
        double awayY = 0;
    };

    void finishStopping();

    Scene& hud_;
    std::vector<Bar> bars_;
    bool isOn_ = false;
    Transition slideOut_;
    /// Set from `stop` until the bars have gone.
    Action onStopped_;
    Scope slides_;
};

} // namespace adventure
