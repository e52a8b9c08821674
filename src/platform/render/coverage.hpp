#pragma once

#include "platform/base/geometry.hpp"
#include "platform/display/bitmap.hpp"

#include <vector>

namespace platform {

/// Where a picture's pixels are all opaque, and where all see-through, in shares of its size: what lets a drawing leave
/// out what the picture hides, and the parts of it that would add nothing.
struct Coverage {
    /// A box about the middle and bands along the edges; each is a pixel in from its edges, so that no filtering
    /// reaches past it.
    std::vector<Bounds> opaque;
    /// A box about the middle, as far in; empty when the middle is not clear.
    Bounds clear;

    static Coverage of(const Bitmap& bitmap);
    static Coverage whole() { return {.opaque = {{0, 0, 1, 1}}}; }
};

} // namespace platform
