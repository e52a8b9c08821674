/*
 * Finds a picture's size by reading a few header bytes, then looks for the format's end mark near
 * the end of the stream, so that a picture cut short gives nothing. The first two bytes choose the
 * format. The readers share one stream position, so the size is read before the search for the
 * mark moves to the end.
 */
#include "platform/render/picture_header.hpp"

#include "platform/render/frame.hpp"

#include <fstream>

namespace platform {
namespace {

std::string readBytes(std::istream& bytes, std::streamsize count) {
    std::string text(count, '\0');
    bytes.read(text.data(), count);
    return text;
}

std::uint32_t readNumber(std::istream& bytes, int length) {
    // Big-endian: the bytes 01 02 give 258. Bytes that are missing count as zero.
    std::uint32_t number = 0;
    for (const unsigned char byte : readBytes(bytes, length))
        number = number << 8 | byte;
    return number;
}

// Some writers leave a little padding after the mark.
bool endsWith(std::istream& bytes, std::string_view mark) {
    const std::streamoff length = bytes.seekg(0, std::ios::end).tellg();
    // Shorter streams are searched whole, and the -1 of a failed tellg becomes 0.
    const std::streamoff tail = std::clamp<std::streamoff>(length, 0, 64);
    bytes.seekg(-tail, std::ios::end);
    return readBytes(bytes, tail).find(mark) != std::string::npos;
}

std::optional<Size> pngSize(std::istream& bytes) {
    // Eight bytes of signature, then the header chunk's length and type, come before the width.
    bytes.seekg(16);
    const double width = readNumber(bytes, 4);
    const double height = readNumber(bytes, 4);
    return endsWith(bytes, "IEND") ? std::optional(Size{width, height}) : std::nullopt;
}

std::optional<Size> jpegSize(std::istream& bytes) {
    while (bytes) {
        const std::uint32_t marker = readNumber(bytes, 2);
        const std::uint32_t length = readNumber(bytes, 2);
        if (marker < 0xFF00 || length < 2)
            break;
        // The start of a baseline, extended or progressive frame.
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            bytes.ignore(1);
            const double height = readNumber(bytes, 2);
            const double width = readNumber(bytes, 2);
            return endsWith(bytes, "\xFF\xD9") ? std::optional(Size{width, height}) : std::nullopt;
        }
        // The length counts its own two bytes, so 16 leaves 14 to skip.
        bytes.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

} // namespace

std::optional<Size> readPictureSize(std::istream& bytes) {
    const std::string signature = readBytes(bytes, 2);
    const auto size = signature == "\x89P" ? pngSize(bytes) : signature == "\xFF\xD8" ? jpegSize(bytes) : std::nullopt;
    if (!size || std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > maxPictureSide)
        return std::nullopt;
    return size;
}

std::optional<Size> readPictureSize(const std::filesystem::path& path) {
    std::ifstream bytes(path, std::ios::binary);
    return readPictureSize(bytes);
}

} // namespace platform
