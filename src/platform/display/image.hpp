#pragma once

#include "platform/display/bitmap.hpp"
#include "platform/display/stage.hpp"

namespace platform {

class Picture;

/// A picture file cut into frames, which count from 1.
class ImageSheet {
public:
    /// The options are a grid (`width`, `height`, `numFrames`, optionally `border`) or a list `frames` of `x`, `y`,
    /// `width` and `height`, in units of a sheet `sheetContentWidth` by `sheetContentHeight` (else the 1x file's
    /// pixels). The variant that suits the display is used. Null for a missing file or options that give no frame.
    static std::shared_ptr<const ImageSheet> load(const FilePath& file, const Json& options);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    /// A number out of range gives the nearest frame.
    Size frameSize(int frame) const { return bounds(frame).size(); }

private:
    friend class ImageObject;

    const Bounds& bounds(int frame) const;

    std::shared_ptr<const Picture> picture_;
    Size size_;
    std::vector<Bounds> frames_;
};

using ImageSheetRef = std::shared_ptr<const ImageSheet>;

/// A picture at a size in units. A colour or gradient fill tints it.
class ImageObject : public PaintedObject {
public:
    ImageObject() = default;
    ImageObject(std::shared_ptr<const Picture> picture, Size size) : picture_(std::move(picture)), size_(size) {}

    /// Show something else at the same size.
    void setBitmap(Bitmap bitmap);
    void setSheetFrame(const ImageSheet& sheet, int frame);

    void setSize(Size size) override { size_ = size; }
    Bounds localBounds() const override { return Bounds::around({}, size_); }
    void draw(Canvas& canvas) const override;

protected:
    void onRemoved() override { picture_.reset(); }

private:
    std::shared_ptr<const Picture> picture_;
    Bounds part_{0, 0, 1, 1};
    Size size_;
};

using ImageHandle = Handle<ImageObject>;

/// A new image stands at the origin. A missing or broken file gives a null handle and one line in the log.
namespace display {

/// Exactly that file, one unit a pixel.
ImageHandle newImage(const FilePath& file);
/// The "@4x" or "@2x" variant that suits the display, else the next smaller one, else a larger one.
ImageHandle newImageRect(const FilePath& file, Size size);
ImageHandle newImage(const ImageSheetRef& sheet, int frame);
ImageHandle newImageRect(const ImageSheetRef& sheet, int frame, Size size);
/// The bitmap may be empty, and draws nothing until `setBitmap`.
ImageHandle newImageRect(Bitmap bitmap, Size size);

/// The pixels of exactly that file, from its header. A missing file gives nothing and is not logged.
std::optional<Size> imageSize(const FilePath& file);
/// The size in units of the variant that `newImageRect` would use; the same for a missing file.
std::optional<Size> imageContentSize(const FilePath& file);

} // namespace display
} // namespace platform
