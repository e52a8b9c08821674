#pragma once

#include "platform/display/display_object.hpp"
#include "platform/time/easing.hpp"

#include <optional>

namespace platform {

using Transition = Task;

/// Times are in milliseconds. A property that is left out is not touched.
struct TransitionParams {
    double time = 500;
    double delay = 0;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> width;
    std::optional<double> height;
    Easing easing;
    Action onComplete;
};

/// A transition ends without `onComplete` when its object is removed. One that is started without an object moves
/// nothing but takes its time and completes, so that a missing picture does not break a chain of them.
namespace transition {

/// Moves the object to the given values, from those it has when the delay is over.
Transition to(const Visual& object, TransitionParams params);
/// Gives the object the values at once and moves it back to its present ones.
Transition from(const Visual& object, TransitionParams params);
/// Cancels every transition of the object.
void cancel(const Visual& object);

} // namespace transition
} // namespace platform
