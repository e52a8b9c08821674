/*
 * Turns a bitmap into a mask with two uses: the picture serves drawing, and the bitmap itself
 * answers whether a point is open. Both share the same pixels.
 */
#include "platform/display/mask.hpp"

#include "platform/display/display_object.hpp"
#include "platform/render/frame.hpp"

namespace platform {

// `bitmap_` is declared first and so is set first, which bounds() and the capture rely on.
Mask::Mask(Bitmap bitmap)
    : bitmap_(std::make_shared<Bitmap>(std::move(bitmap))),
      picture_(std::make_shared<Picture>(bounds().size(), [pixels = bitmap_] { return *pixels; })) {}

std::shared_ptr<const Mask> Mask::load(const FilePath& file) {
    auto bitmap = Bitmap::load(file);
    return bitmap ? std::make_shared<Mask>(std::move(*bitmap)) : nullptr;
}

Transform Mask::placementOn(const DisplayObject& object) {
    return Transform::placement({object.maskX, object.maskY}, 0, object.maskScaleX, object.maskScaleY);
}

bool Mask::letsThrough(const DisplayObject& object, Point local) {
    if (!object.mask)
        return true;
    const auto toMask = placementOn(object).inverse();
    // A mask scaled to 0 has no inverse and lets nothing through.
    return toMask && object.mask->isOpenAt(toMask->apply(local));
}

Bounds Mask::bounds() const {
    return Bounds::around({}, {1.0 * bitmap_->width, 1.0 * bitmap_->height});
}

bool Mask::isOpenAt(Point point) const {
    const Bounds box = bounds();
    if (!box.contains(point))
        return false;
    const Colour colour = bitmap_->at(static_cast<int>(point.x - box.xMin), static_cast<int>(point.y - box.yMin));
    // White at alpha 0.5 is just open; at 0.4 it is closed.
    return colour.green * colour.alpha >= 0.5;
}

} // namespace platform
