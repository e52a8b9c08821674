#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

/// A record has "imageSheet" and "sequenceData".
void Sprites_AddSprite(const std::string& name, const Json& record);
/// Null for an unknown name.
const Json& Sprites_GetSprite(const std::string& name);

} // namespace adventure::Callbacks
