#pragma once

#include "platform/base/json.hpp"
#include "platform/files/files.hpp"

#include <variant>

namespace platform {

/// Components from 0 to 1, not premultiplied.
struct Colour {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    /// From a list of red, green, blue and alpha, in which a missing component is 1; nothing for anything else.
    static std::optional<Colour> fromJson(const Json& list);

    /// From pairs of hexadecimal digits in the same order; a missing or unreadable pair is 1.
    static Colour fromHex(std::string_view digits);

    constexpr Colour withAlpha(double value) const { return {red, green, blue, value}; }
    bool operator==(const Colour&) const = default;
};

namespace colours {

constexpr Colour white;
constexpr Colour black{0, 0, 0};
constexpr Colour clear{0, 0, 0, 0};

} // namespace colours

/// Runs from `color1` to `color2` in the direction.
struct Gradient {
    enum class Direction { Up, Down, Left, Right };

    Colour color1;
    Colour color2;
    Direction direction = Direction::Down;

    bool operator==(const Gradient&) const = default;
};

/// A picture stretched over a shape.
struct ImagePaint {
    FilePath file;

    bool operator==(const ImagePaint&) const = default;
};

using Paint = std::variant<Colour, Gradient, ImagePaint>;

/// A shader that an object is drawn through: a built-in one, or one given to `display::defineEffect`.
struct Effect {
    std::string name;
    Json params;

    /// "filter.blurGaussian", the same in both directions.
    static Effect gaussianBlur(double blurSize, double sigma);

    bool operator==(const Effect&) const = default;
};

} // namespace platform
