#pragma once

#include "platform/base/geometry.hpp"
#include "platform/display/bitmap.hpp"

#include <memory>

namespace platform {

class Picture;

/// A picture that lets an object show, and be touched, where it is white. All around it counts as black.
class Mask {
public:
    explicit Mask(Bitmap bitmap);
    /// Null for a missing or broken file, with one line in the log.
    static std::shared_ptr<const Mask> load(const FilePath& file);

    /// Centred on the origin, one unit a pixel.
    Bounds bounds() const;
    bool isOpenAt(Point point) const;
    const std::shared_ptr<const Picture>& picture() const { return picture_; }

private:
    std::shared_ptr<const Bitmap> bitmap_;
    std::shared_ptr<const Picture> picture_;
};

} // namespace platform
