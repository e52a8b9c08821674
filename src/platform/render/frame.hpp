#pragma once

#include "platform/base/geometry.hpp"
#include "platform/display/bitmap.hpp"

#include <functional>
#include <memory>

namespace platform {

class Picture;
class Texture;

using PictureRef = std::shared_ptr<const Picture>;

/// No picture is longer than this on either side.
constexpr int maxPictureSide = 8192;
constexpr Bounds unitBox{0, 0, 1, 1};

/// An effect as it is applied to one quad.
struct Shading {
    Effect effect;
    double seconds = 0;
    /// The shader's `second` texture.
    PictureRef second;

    bool operator==(const Shading&) const = default;
};

/// The one thing that is ever drawn: a box, perhaps rounded, filled with colours times a picture.
struct Quad {
    Bounds box;
    /// A plain colour is a gradient between two equal ones.
    Gradient fill;
    PictureRef picture;
    /// The part of the picture that is shown, in shares of its size.
    Bounds part = unitBox;
    double cornerRadius = 0;
    double strokeWidth = 0;
    Colour stroke = colours::clear;
    bool isAdditive = false;
    /// Takes the place of what lies beneath, even where it is translucent.
    bool replaces = false;
    std::optional<Shading> shading;

    // The canvas fills in the rest, from the object's place in the tree.
    Transform toPixels;
    Bounds clip;
    PictureRef mask;
    Transform pixelsToMask;

    bool operator==(const Quad&) const = default;
};

/// A flattened display tree: all that decides the pixels of one target, so that equal frames look the same.
struct Frame {
    int width = 0;
    int height = 0;
    /// The pixels that may be drawn on; around them lies the background alone.
    Bounds area;
    Colour background = colours::clear;
    std::vector<Quad> quads;
    /// The standard deviations, in pixels, of a blur over the finished frame.
    Point blur;

    bool operator==(const Frame&) const = default;
};

/// Pixels that never change. They are made only when first drawn, and then live on the graphics card.
class Picture {
public:
    /// Gives an empty bitmap when it fails.
    using Painter = std::function<Bitmap()>;

    /// `headStart`, when given, is called shortly before the painter, and may begin its work on another thread.
    Picture(Size pixels, Painter painter, std::function<void()> headStart = {})
        : size(pixels), source_(std::move(painter)), headStart_(std::move(headStart)) {}
    explicit Picture(Frame frame) : size{1.0 * frame.width, 1.0 * frame.height}, source_(std::move(frame)) {}

    /// Null for an empty bitmap.
    static PictureRef of(Bitmap bitmap);

    bool isMade() const { return std::holds_alternative<std::shared_ptr<Texture>>(source_); }

    const Size size;

private:
    friend class Gpu;

    mutable std::variant<Painter, Frame, std::shared_ptr<Texture>> source_;
    mutable std::function<void()> headStart_;
};

/// How many quads at the bottom of two frames are the same.
std::size_t sameBottom(const Frame& before, const Frame& after);
/// A box around the pixels in which two frames of one size may differ; nothing when their quads are the same.
std::optional<Bounds> changedArea(const Frame& before, const Frame& after);
/// The colours of a paint; white for a picture.
Gradient coloursOf(const Paint& paint);
/// Neither turned nor sheared, so that boxes stay boxes.
bool isUpright(const Transform& transform);
/// How much a transform stretches each of its own axes.
Point scaleOf(const Transform& transform);
/// The upright map that takes one box onto another.
Transform mapping(const Bounds& from, const Bounds& to);
/// Has no positive width or height when the boxes do not meet.
Bounds intersection(const Bounds& a, const Bounds& b);
Bounds grown(const Bounds& box, double margin);
/// False for a box with a side that is not positive or not finite.
bool hasArea(const Bounds& box);

} // namespace platform
