#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// How a transition spreads its way over its time.
struct Easing {
    enum class Curve { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
    enum class Ends { In, Out, InOut, OutIn };

    Curve curve = Curve::Linear;
    Ends ends = Ends::In;

    /// From a name such as "linear", "outExpo" or "inOutQuad".
    static std::optional<Easing> named(std::string_view name);

    /// The share of the way after a share `t` of the time.
    double operator()(double t) const;
};

namespace easing {

constexpr Easing linear;
constexpr Easing inQuad{Easing::Curve::Quad, Easing::Ends::In};
constexpr Easing outQuad{Easing::Curve::Quad, Easing::Ends::Out};
constexpr Easing inOutQuad{Easing::Curve::Quad, Easing::Ends::InOut};
constexpr Easing outExpo{Easing::Curve::Expo, Easing::Ends::Out};
constexpr Easing outBack{Easing::Curve::Back, Easing::Ends::Out};

} // namespace easing
} // namespace platform
