/*
 * Loads pictures and sheets, and draws a picture, or one frame of a sheet, as a single quad. A
 * sheet keeps its frames in units, whichever variant was opened; only setSheetFrame turns them
 * into texels and then into `part_`, the share of the picture that draw shows. The functions that
 * make images go through Pictures for their files and give null when there is nothing to show.
 */
#include "platform/display/image.hpp"

#include "platform/base/log.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/picture_header.hpp"
#include "platform/render/pictures.hpp"

#include <cmath>

namespace platform {
namespace {

Bounds boxAt(Point corner, Size size) {
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

Size sizeIn(const Json& record) {
    return {json::get(record, "width", 0.0), json::get(record, "height", 0.0)};
}

std::vector<Bounds> readFrames(const Json& options, Size sheet) {
    constexpr int mostFrames = 4096;
    std::vector<Bounds> frames;
    for (const Json& frame : json::elements(json::at(options, "frames")))
        frames.push_back(boxAt({json::get(frame, "x", 0.0), json::get(frame, "y", 0.0)}, sizeIn(frame)));
    const Size size = sizeIn(options);
    // A list of frames wins over the grid, and a grid needs a size above 0, or the divisions below
    // would have no meaning.
    if (!frames.empty() || size.width <= 0 || size.height <= 0)
        return frames;
    const double border = std::max(0.0, json::get(options, "border", 0.0));
    const Size cell{size.width + 2 * border, size.height + 2 * border};
    // The small addition keeps a quotient such as 3.9999999 from losing a column. At least one
    // column is kept, since fmod and the division by it need a value above 0.
    const double columns = std::max(1.0, std::floor(sheet.width / cell.width + 1e-6));
    for (int i = 0; i < std::min(json::get(options, "numFrames", 1), mostFrames); ++i) {
        // The border surrounds each cell. With frames of 30 by 30, a border of 1 and a sheet 128
        // wide, a cell is 32 and there are 4 columns, so i = 5 falls in column 1, row 1, and its
        // frame starts at 33, 33.
        const Point corner{std::fmod(i, columns) * cell.width, std::floor(i / columns) * cell.height};
        frames.push_back(boxAt(corner + Point{border, border}, size));
    }
    return frames;
}

} // namespace

ImageSheetRef ImageSheet::load(const FilePath& file, const Json& options) {
    const auto variant = Pictures::variantOf(file);
    const auto sheet = std::make_shared<ImageSheet>();
    sheet->picture_ = Pictures::get().open(variant.file);
    if (!sheet->picture_)
        return nullptr;
    const Size pixels = sheet->picture_->size;
    // A file 256 pixels wide at scale 2 counts as 128 units, so the same options fit each variant.
    sheet->size_ = {json::get(options, "sheetContentWidth", pixels.width / variant.scale),
                    json::get(options, "sheetContentHeight", pixels.height / variant.scale)};
    sheet->frames_ = readFrames(options, sheet->size_);
    if (sheet->frames_.empty() || !hasArea(boxAt({}, sheet->size_))) {
        logWarning("the image sheet {} has no frames", file.name);
        return nullptr;
    }
    return sheet;
}

const Bounds& ImageSheet::bounds(int frame) const {
    // The clamp needs at least one frame, which load ensures by giving null otherwise.
    return frames_.at(std::clamp(frame, 1, numFrames()) - 1);
}

void ImageObject::setBitmap(Bitmap bitmap) {
    picture_ = Picture::of(std::move(bitmap));
    // An earlier sheet frame may have left only a part of its picture selected.
    part_ = unitBox;
}

void ImageObject::setSheetFrame(const ImageSheet& sheet, int frame) {
    picture_ = sheet.picture_;
    // Half a texel in from the edge, the neighbouring frames do not bleed in.
    const Bounds texels = boxAt({}, picture_->size);
    // In a sheet of 128 units and 256 pixels, a frame from 33 to 63 covers texels 66 to 126, and
    // 66.499 to 125.501 are used.
    const Bounds inside = grown(mapping(boxAt({}, sheet.size_), texels).apply(sheet.bounds(frame)), -0.499);
    part_ = mapping(texels, unitBox).apply(inside);
}

void ImageObject::draw(Canvas& canvas) const {
    if (!picture_)
        return;
    canvas.quad({.box = localBounds(),
                 .fill = coloursOf(fill),
                 .picture = picture_,
                 .part = part_,
                 .strokeWidth = strokeWidth,
                 .stroke = stroke});
}

namespace display {

ImageHandle newImage(const FilePath& file) {
    const PictureRef picture = Pictures::get().open(file);
    return picture ? make<ImageObject>(picture, picture->size) : nullptr;
}

ImageHandle newImageRect(const FilePath& file, Size size) {
    // The variant changes only the sharpness; the size on screen is the caller's.
    const PictureRef picture = Pictures::get().open(Pictures::variantOf(file).file);
    return picture ? make<ImageObject>(picture, size) : nullptr;
}

ImageHandle newImage(const ImageSheetRef& sheet, int frame) {
    return sheet ? newImageRect(sheet, frame, sheet->frameSize(frame)) : nullptr;
}

ImageHandle newImageRect(const ImageSheetRef& sheet, int frame, Size size) {
    if (!sheet)
        return nullptr;
    auto image = make<ImageObject>(nullptr, size);
    image->setSheetFrame(*sheet, frame);
    return image;
}

ImageHandle newImageRect(Bitmap bitmap, Size size) {
    return make<ImageObject>(Picture::of(std::move(bitmap)), size);
}

std::optional<Size> imageSize(const FilePath& file) {
    const auto path = files::resolve(file);
    return path ? readPictureSize(*path) : std::nullopt;
}

std::optional<Size> imageContentSize(const FilePath& file) {
    const auto variant = Pictures::variantOf(file);
    const auto pixels = imageSize(variant.file);
    return pixels ? std::optional(Size{pixels->width / variant.scale, pixels->height / variant.scale}) : std::nullopt;
}

} // namespace display
} // namespace platform
