#pragma once

#include "platform/base/geometry.hpp"
#include "platform/display/bitmap.hpp"

#include <memory>

namespace platform {

class DisplayObject;
class Picture;

/// A picture that lets an object show, and be touched, where it is white. All around it counts as black.
class Mask {
public:
    explicit Mask(Bitmap bitmap);
    /// Null for a missing or broken file, with one line in the log.
    static std::shared_ptr<const Mask> load(const FilePath& file);

    /// From the coordinates of an object's mask to the object's own.
    static Transform placementOn(const DisplayObject& object);
    /// Whether an object has no mask, or one that is open at a point of the object's own coordinates.
    static bool letsThrough(const DisplayObject& object, Point local);

    /// Centred on the origin, one unit a pixel.
    Bounds bounds() const;
    bool isOpenAt(Point point) const;
    const std::shared_ptr<const Picture>& picture() const { return picture_; }

private:
    std::shared_ptr<const Bitmap> bitmap_;
    std::shared_ptr<const Picture> picture_;
};

} // namespace platform
