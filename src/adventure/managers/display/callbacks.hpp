#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

/// From 0 to 1, or mapped onto the configured range.
double Display_GetBrightness(bool mapped = false);
void Display_SetBrightness(std::optional<double> value = {});
/// A suffix, such as "@2x", that is put into the name of every picture file.
OptionalText Display_GetForcedSuffix();
double Display_GetForcedScale();
double Display_GetForcedScaleMultipler();

} // namespace adventure::Callbacks
