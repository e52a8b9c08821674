#pragma once

#include "platform/display/image.hpp"

namespace platform {

struct CaptureOptions {
    /// In content coordinates; by default the object's bounds.
    std::optional<Bounds> region;
    /// By default the window's.
    std::optional<double> pixelsPerUnit;
    /// Behind the object. JPEG has no alpha, so there it lies on black.
    Colour background = colours::clear;
};

/// An object is taken as it stands on the screen, with its parents' transforms but not their alpha, masks or clipping.
namespace display {

/// A still of the stage, as a new image on top of it that fills the content area.
ImageHandle captureScreen();
/// A still of one object, as a new image on top of the stage that lies on the region. Null for an empty region.
ImageHandle capture(const Visual& object, const CaptureOptions& options = {});

/// Empty for an empty region.
Bitmap render(const Visual& object, const CaptureOptions& options = {});
/// Writes whole or not at all: JPEG for a name that ends in ".jpg" or ".jpeg", else PNG with alpha.
bool save(const Visual& object, const FilePath& file, const CaptureOptions& options = {});
/// Writes a PNG under a free name in the photo library.
std::optional<FilePath> saveToPhotoLibrary(const Visual& object, const CaptureOptions& options = {});

/// The whole window as the player sees it, with the native layer and the bars beside the content area.
Bitmap screenshot();

} // namespace display
} // namespace platform
