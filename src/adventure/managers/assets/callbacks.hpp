#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/image.hpp"

namespace adventure {

struct RegisteredSheet {
    /// Null for an unknown name or a missing file.
    ImageSheetRef sheet;
    /// Of one frame, as the sheet's record gives it.
    Size size;
};

} // namespace adventure

namespace adventure::Callbacks {

RegisteredSheet Assets_GetImageSheet(const std::string& name);
/// The key is a picture's path.
std::optional<Size> Assets_GetCachedSize(const std::string& key);
void Assets_SetCachedSize(const std::string& key, Size size);

} // namespace adventure::Callbacks
