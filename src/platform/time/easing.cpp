/*
 * Turns a share of the time into a share of the way by computing just the `In` form of each curve
 * and building the other ends from it. `Out` is that form turned half round, and the two mixed
 * ends join a half of each in the middle. Back and Elastic leave the range from 0 to 1 on their
 * way, so callers must bear values outside it.
 */
#include "platform/time/easing.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

using Curve = Easing::Curve;
using std::numbers::pi;

// In the order of the enumerations.
constexpr std::array<std::string_view, 11> curveNames{"Linear", "Sine", "Quad", "Cubic",   "Quart", "Quint",
                                                      "Expo",   "Circ", "Back", "Elastic", "Bounce"};
constexpr std::array<std::string_view, 4> endNames{"in", "out", "inOut", "outIn"};

// Arcs of one parabola, each a quarter as high as the next; the last rises to 1.
double bounce(double t) {
    // Runs backwards from 2.75 to 0. The arcs meet at 1, 2 and 2.5 and are negative beyond their
    // own stretch, so the maximum picks the current one: t = 0.5 gives time 1.375 and height
    // 0.234.
    const double time = (1 - t) * 2.75;
    const auto arc = [time](double middle, double halfWidth) {
        return halfWidth * halfWidth - (time - middle) * (time - middle);
    };
    return std::max({arc(0, 1), arc(1.5, 0.5), arc(2.25, 0.25), arc(2.625, 0.125)});
}

double easeIn(Curve curve, double t) {
    // Pins both ends exactly: Expo at 0 would give 2^-10, about 0.001, and Circ past 1 the root of
    // a negative number.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (curve) {
    case Curve::Linear: return t;
    case Curve::Sine: return 1 - std::cos(t * pi / 2);
    case Curve::Quad: return std::pow(t, 2);
    case Curve::Cubic: return std::pow(t, 3);
    case Curve::Quart: return std::pow(t, 4);
    case Curve::Quint: return std::pow(t, 5);
    case Curve::Expo: return std::exp2(10 * (t - 1));
    case Curve::Circ: return 1 - std::sqrt(1 - t * t);
    case Curve::Back: return t * t * (2.7 * t - 1.7);
    case Curve::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3);
    case Curve::Bounce: return bounce(t);
    }
    return t;
}

} // namespace

std::optional<Easing> Easing::named(std::string_view name) {
    if (name == "linear")
        return easing::linear;
    for (std::size_t end = 0; end < endNames.size(); ++end) {
        for (std::size_t curve = 0; curve < curveNames.size(); ++curve) {
            // "inOutQuad" also starts with "in", but "OutQuad" is no curve, so the search goes on
            // to "inOut".
            if (name.starts_with(endNames[end]) && name.substr(endNames[end].size()) == curveNames[curve])
                return Easing{static_cast<Curve>(curve), static_cast<Ends>(end)};
        }
    }
    return std::nullopt;
}

double Easing::operator()(double t) const {
    const auto in = [this](double share) { return easeIn(curve, share); };
    const auto out = [this](double share) { return 1 - easeIn(curve, 1 - share); };
    switch (ends) {
    case Ends::In: return in(t);
    case Ends::Out: return out(t);
    // Quad at t = 0.75: `out(0.5)` is 0.75, so the result is 0.875.
    case Ends::InOut: return t < 0.5 ? in(2 * t) / 2 : (1 + out(2 * t - 1)) / 2;
    case Ends::OutIn: return t < 0.5 ? out(2 * t) / 2 : (1 + in(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace platform
