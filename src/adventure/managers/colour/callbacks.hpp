#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/paint.hpp"

namespace adventure::Callbacks {

/// Names are matched without regard to case.
std::optional<Colour> Colour_GetColourFromName(const std::string& name, const OptionalText& palette = {});

} // namespace adventure::Callbacks
