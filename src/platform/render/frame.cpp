/*
 * Finds what differs between two frames and supplies the arithmetic on boxes and transforms behind
 * it. sameBottom counts the quads shared from the bottom up, and changedArea drops these and the
 * shared top ones before boxing what is left.
 */
#include "platform/render/frame.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

PictureRef Picture::of(Bitmap bitmap) {
    if (bitmap.empty())
        return nullptr;
    const Size pixels{1.0 * bitmap.width, 1.0 * bitmap.height};
    // The painter moves its bitmap out, so a second call would find it moved from. The size is
    // read in a statement of its own, before the capture takes the bitmap.
    return std::make_shared<Picture>(pixels, [bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); });
}

std::size_t sameBottom(const Frame& before, const Frame& after) {
    return std::ranges::mismatch(before.quads, after.quads).in1 - before.quads.begin();
}

std::optional<Bounds> changedArea(const Frame& before, const Frame& after) {
    const std::size_t bottom = sameBottom(before, after);
    std::span was = std::span(before.quads).subspan(bottom);
    std::span is = std::span(after.quads).subspan(bottom);
    while (!was.empty() && !is.empty() && was.back() == is.back()) {
        was = was.first(was.size() - 1);
        is = is.first(is.size() - 1);
    }
    std::optional<Bounds> changed;
    // Both lists count, since a quad that left must be painted over as much as one that came. From
    // A B C to A X C, the box holds B and X.
    for (const auto quads : {was, is}) {
        for (const Quad& quad : quads) {
            const Bounds extent = grown(quad.toPixels.apply(grown(quad.box, quad.strokeWidth / 2)), 1);
            changed = changed ? changed->united(extent) : extent;
        }
    }
    return changed;
}

Gradient coloursOf(const Paint& paint) {
    if (const auto* colour = std::get_if<Colour>(&paint))
        return {*colour, *colour};
    const auto* gradient = std::get_if<Gradient>(&paint);
    return gradient ? *gradient : Gradient{};
}

bool isUpright(const Transform& transform) {
    return std::abs(transform.b) + std::abs(transform.c) < 1e-9;
}

Point scaleOf(const Transform& transform) {
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

Transform mapping(const Bounds& from, const Bounds& to) {
    const double x = to.width() / from.width();
    const double y = to.height() / from.height();
    // Mapping 2..4 onto 10..14 scales by 2 and shifts by 10 - 2 * 2 = 6. A source side of zero
    // length would divide by zero.
    return {x, 0, 0, y, to.xMin - from.xMin * x, to.yMin - from.yMin * y};
}

Bounds intersection(const Bounds& a, const Bounds& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

Bounds grown(const Bounds& box, double margin) {
    return {box.xMin - margin, box.yMin - margin, box.xMax + margin, box.yMax + margin};
}

bool hasArea(const Bounds& box) {
    return box.width() > 0 && box.height() > 0 && std::isfinite(box.width() + box.height());
}

} // namespace platform
