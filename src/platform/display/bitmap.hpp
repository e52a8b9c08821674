#pragma once

#include "platform/display/paint.hpp"

#include <cstdint>

namespace platform {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), not premultiplied.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Colour colour = colours::clear);

    /// From PNG or JPEG bytes; nothing when they are broken or the picture is absurdly large.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// The same from a file. A failure is logged.
    static std::optional<Bitmap> load(const FilePath& file);
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 92) const;
    /// Writes whole or not at all: JPEG for a name that ends in ".jpg" or ".jpeg", else PNG.
    bool save(const FilePath& file) const;
    static bool namesJpeg(const FilePath& file);

    bool empty() const { return pixels.empty(); }
    /// Clear outside the bitmap.
    Colour at(int x, int y) const;
    /// Lays a colour over one pixel; does nothing outside the bitmap.
    void blend(int x, int y, Colour colour);

    bool operator==(const Bitmap&) const = default;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace platform
