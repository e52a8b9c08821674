/*
 * Turns picture files into RGBA pixels and back, and reads or blends single pixels. SDL does the
 * decoding and encoding through surfaces that borrow the bitmap's own memory, so pixels are not
 * copied for it. Four bytes make a pixel, in the order red, green, blue, alpha, with rows
 * following each other without gaps; store, viewOf, at and blend all depend on that.
 */
#include "platform/display/bitmap.hpp"

#include "platform/base/log.hpp"
#include "platform/base/strings.hpp"
#include "platform/render/picture_header.hpp"

#include <SDL_image.h>

#include <cmath>
#include <sstream>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t toByte(double component) {
    // Values outside 0 to 1 are clamped and NaN gives 0, since both comparisons fail. 0.5 gives
    // 128.
    return component >= 1 ? 255 : component > 0 ? static_cast<std::uint8_t>(std::lround(component * 255)) : 0;
}

void store(std::uint8_t* pixel, Colour colour) {
    pixel[0] = toByte(colour.red);
    pixel[1] = toByte(colour.green);
    pixel[2] = toByte(colour.blue);
    pixel[3] = toByte(colour.alpha);
}

// SDL has no surfaces that are only for reading.
Surface viewOf(const Bitmap& bitmap) {
    // The surface does not own the pixels, so it must not outlive the bitmap. RGBA32 means this
    // byte order on any machine.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                               bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// Runs one of SDL's savers, which give 0 for success, and returns what it wrote.
std::string encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // Savers may ask for the position, which is the length so far. The stream only appends, so it
    // cannot go back.
    stream.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
    };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return !bitmap.empty() && save(viewOf(bitmap).get(), &stream) == 0 ? bytes : std::string();
}

} // namespace

Bitmap::Bitmap(int columns, int rows, Colour colour)
    : width(std::max(columns, 0)), height(std::max(rows, 0)), pixels(std::size_t{4} * width * height) {
    if (colour == colours::clear)
        return;
    for (std::size_t index = 0; index < pixels.size(); index += 4)
        store(&pixels[index], colour);
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    // Left to the first picture, this would not be safe on several threads.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    std::istringstream header{std::string(bytes)};
    // The size is read from the header first, so a refused picture never reaches the decoder.
    if (!readPictureSize(header))
        return std::nullopt;
    // SDL_TRUE has the loader close the stream, also when it fails. The stream reads `bytes` in
    // place.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                          SDL_FreeSurface);
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap(decoded->w, decoded->h);
    // With blending on, the copy would mix the picture into the empty bitmap instead of taking
    // over its alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(bitmap).get(), nullptr) != 0)
        return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> Bitmap::load(const FilePath& file) {
    const auto bytes = files::read(file);
    auto bitmap = bytes ? decode(*bytes) : std::nullopt;
    // Bytes that were read but gave no bitmap tell a broken picture from a missing one.
    if (!bitmap)
        logWarning("the picture {} is {}", file.name, bytes ? "broken or too large" : "missing");
    return bitmap;
}

std::string Bitmap::encodePng() const {
    // The 0 leaves the stream open: it belongs to encode and has no close function.
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Bitmap::encodeJpeg(int quality) const {
    return encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

bool Bitmap::namesJpeg(const FilePath& file) {
    const std::string name = strings::toLower(file.name);
    return name.ends_with(".jpg") || name.ends_with(".jpeg");
}

bool Bitmap::save(const FilePath& file) const {
    // Any name without a JPEG ending is written as PNG.
    const std::string bytes = namesJpeg(file) ? encodeJpeg() : encodePng();
    if (bytes.empty())
        logError("cannot write {}: there is no picture to encode", file.name);
    return !bytes.empty() && files::write(file, bytes);
}

Colour Bitmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return colours::clear;
    // In a bitmap 10 wide, the pixel at 3, 2 starts at byte 4 * (2 * 10 + 3) = 92.
    const std::uint8_t* pixel = pixels.data() + 4 * (y * width + x);
    return {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0, pixel[3] / 255.0};
}

void Bitmap::blend(int x, int y, Colour colour) {
    // Written as a negation so that NaN is turned away too. An alpha above 0 also keeps the
    // division below from being by zero.
    if (x < 0 || y < 0 || x >= width || y >= height || !(colour.alpha > 0))
        return;
    const Colour below = at(x, y);
    const double alpha = colour.alpha + below.alpha * (1 - colour.alpha);
    // The new colour's part in the result. Half-transparent red over opaque blue gives alpha 1 and
    // share 0.5, so an even mix; over a clear pixel the share is 1 and the red stays pure.
    const double share = colour.alpha / alpha;
    const auto mixed = [share](double under, double over) { return under + (over - under) * share; };
    store(pixels.data() + 4 * (y * width + x),
          {mixed(below.red, colour.red), mixed(below.green, colour.green), mixed(below.blue, colour.blue), alpha});
}

} // namespace platform
