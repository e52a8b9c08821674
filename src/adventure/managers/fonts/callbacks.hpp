#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

void Fonts_AddFont(const std::string& name, const std::string& file);
/// The font's file in the resource directory.
OptionalText Fonts_GetFont(const std::string& name);

} // namespace adventure::Callbacks
