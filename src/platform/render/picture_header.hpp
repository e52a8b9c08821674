#pragma once

#include "platform/base/geometry.hpp"

#include <filesystem>
#include <iosfwd>

namespace platform {

/// The pixels of a PNG or JPEG, without decoding it. Nothing for anything else, and for a picture that is cut short or
/// absurdly large.
std::optional<Size> readPictureSize(std::istream& bytes);
std::optional<Size> readPictureSize(const std::filesystem::path& path);

} // namespace platform
