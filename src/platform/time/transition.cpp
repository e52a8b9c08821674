/*
 * Moves properties of display objects over time, with one ticker on the clock for each transition.
 * `to` wraps the object and its parameters in a `Tween`, which the clock calls once a frame. A
 * table pairs each optional target with a getter and a setter, so that one loop serves them all.
 * `from` swaps present and given values and then goes through `to`.
 */
#include "platform/time/transition.hpp"

#include "platform/time/clock.hpp"

#include <array>
#include <cmath>

namespace platform::transition {
namespace {

/// One property that a transition can move.
struct Property {
    std::optional<double> TransitionParams::*target;
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

// The field is a template argument, so the lambdas capture nothing and convert to plain function
// pointers.
template <double DisplayObject::*Field>
constexpr Property field(std::optional<double> TransitionParams::*target) {
    return {target, [](const DisplayObject& object) { return object.*Field; },
            [](DisplayObject& object, double value) { object.*Field = value; }};
}

constexpr std::array properties{
    field<&DisplayObject::x>(&TransitionParams::x),
    field<&DisplayObject::y>(&TransitionParams::y),
    field<&DisplayObject::xScale>(&TransitionParams::xScale),
    field<&DisplayObject::yScale>(&TransitionParams::yScale),
    field<&DisplayObject::rotation>(&TransitionParams::rotation),
    field<&DisplayObject::alpha>(&TransitionParams::alpha),
    Property{&TransitionParams::width, [](const DisplayObject& object) { return object.width(); },
             [](DisplayObject& object, double width) {
                 // `setSize` takes both sides, so the other one is read afresh and kept.
                 object.setSize({width, object.height()});
             }},
    Property{&TransitionParams::height, [](const DisplayObject& object) { return object.height(); },
             [](DisplayObject& object, double height) {
                 object.setSize({object.width(), height});
             }},
};

/// A transition under way.
class Tween {
public:
    Tween(Visual object, TransitionParams params) : object_(std::move(object)), params_(std::move(params)) {}

    bool operator()(double delta) {
        elapsed_ += delta;
        // Thirty frames may add up to just under 500 ms; the allowance lets a transition of 500 ms
        // still finish on the thirtieth.
        const double running = elapsed_ - params_.delay + frameRounding;
        if (running < 0)
            return true;
        // A `time` of 0 is finished at once, so the division by it below is never reached.
        const bool finished = running >= params_.time;
        // The last step bypasses the easing with exactly 1, so the object is on its target before
        // `onComplete` runs.
        if (object_)
            move(finished ? 1 : params_.easing(running / params_.time));
        if (finished && params_.onComplete)
            params_.onComplete();
        return !finished;
    }

private:
    void move(double share) {
        for (std::size_t i = 0; i < properties.size(); ++i) {
            const Property& property = properties[i];
            if (const auto& target = params_.*property.target) {
                // Kept from the first step on; a start read anew each frame would bend the curve.
                if (!starts_[i])
                    starts_[i] = property.get(*object_);
                property.set(*object_, std::lerp(*starts_[i], *target, share));
            }
        }
    }

    Visual object_;
    TransitionParams params_;
    std::array<std::optional<double>, properties.size()> starts_;
    double elapsed_ = 0;
};

} // namespace

Transition to(const Visual& object, TransitionParams params) {
    // A handle that has lost its object starts nothing, and `onComplete` is not called. One that
    // never had an object goes on and gets its ticker.
    if (!object && object.wasSet())
        return {};
    const Transition transition = Clock::get().addTicker(Tween(object, std::move(params)));
    return object ? object->transitions().keep(transition) : transition;
}

Transition from(const Visual& object, TransitionParams params) {
    for (const Property& property : properties) {
        if (auto& target = params.*property.target; target && object) {
            const double present = property.get(*object);
            // During a delay the object waits at the given value, which the tween then reads as
            // its start. With alpha 0 given and 1 present, it is set to 0 now and 1 becomes the
            // target.
            property.set(*object, *target);
            target = present;
        }
    }
    return to(object, std::move(params));
}

void cancel(const Visual& object) {
    object->transitions().clear();
}

} // namespace platform::transition
