/*
 * Turns part of the display tree into a still. Stills of objects start in flatten, which records
 * the object into a frame over a region and at a density. From there capture wraps the frame in an
 * image on the stage, while render reads its pixels back for save. A region without area ends as a
 * null image or an empty bitmap.
 */
#include "platform/display/capture.hpp"

#include "platform/host/window.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/renderer.hpp"

namespace platform::display {
namespace {

Bounds regionOf(const Visual& object, const CaptureOptions& options) {
    if (options.region)
        return *options.region;
    return object == stage() ? contentBounds() : object->contentBounds();
}

std::optional<Frame> flatten(const Visual& object, const CaptureOptions& options) {
    const Bounds region = regionOf(object, options);
    const double density = options.pixelsPerUnit.value_or(Window::get().contentArea().width() / contentSize().width);
    // Written as a negation so that a density of NaN is refused along with zero and negative ones.
    if (!object || !hasArea(region) || !(density > 0))
        return std::nullopt;
    Frame frame = frameFor(region, density);
    frame.background = options.background;
    Canvas(frame, region).add(*object, object->toContent());
    return frame;
}

} // namespace

ImageHandle captureScreen() {
    return capture(stage(), {.background = colours::black});
}

ImageHandle capture(const Visual& object, const CaptureOptions& options) {
    auto frame = flatten(object, options);
    if (!frame)
        return nullptr;
    const Bounds region = regionOf(object, options);
    auto image = make<ImageObject>(std::make_shared<Picture>(std::move(*frame)), region.size());
    // The stage may be shaking.
    image->setPosition(stage()->contentToLocal(region.centre()));
    return image;
}

Bitmap render(const Visual& object, const CaptureOptions& options) {
    const auto frame = flatten(object, options);
    return frame ? Renderer::get().read(*frame) : Bitmap{};
}

bool save(const Visual& object, const FilePath& file, const CaptureOptions& options) {
    CaptureOptions backed = options;
    if (Bitmap::namesJpeg(file)) {
        const auto& [red, green, blue, alpha] = options.background;
        // Colour times alpha is how the background looks over black: white at alpha 0.25 becomes a
        // grey of 0.25.
        backed.background = {red * alpha, green * alpha, blue * alpha};
    }
    return render(object, backed).save(file);
}

std::optional<FilePath> saveToPhotoLibrary(const Visual& object, const CaptureOptions& options) {
    const std::string stem = Clock::formatLocal("Hollowmere %Y-%m-%d %H.%M.%S", Clock::epochSeconds());
    FilePath file{stem + ".png", BaseDir::PhotoLibrary};
    // The plain name is tried first; a clash leads to " (2)", then " (3)", until a name is free.
    for (int number = 2; files::exists(file); ++number)
        file.name = fmt::format("{} ({}).png", stem, number);
    return save(object, file, options) ? std::optional(file) : std::nullopt;
}

Bitmap screenshot() {
    return Renderer::get().read(Renderer::get().windowFrame());
}

} // namespace platform::display
