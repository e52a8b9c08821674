#pragma once

#include "platform/base/scope.hpp"

#include <optional>

namespace platform {

/// Throws the whole stage about by random offsets.
class StageShaker {
public:
    ~StageShaker();

    /// The largest offset on each axis, in content units.
    int powerX = 20;
    int powerY = 20;
    /// The stage moves once in this many frames.
    int period = 2;

    /// Shakes for `duration` ms and then calls `onComplete`, or without a duration until `stop`.
    void start(std::optional<double> duration = std::nullopt, Action onComplete = {});
    /// The stage comes to rest 50 ms later.
    void stop();
    bool isShaking() const { return frames_.isActive(); }
    /// Ends the shaking and the settling where they stand.
    void cancel();

private:
    Task frames_;
    Task duration_;
    Task settling_;
    Scope scope_;
};

} // namespace platform
