#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

/// What the player has before them, for the driver and for tests: "scene", "overlays", "items", "message" and
/// "elements". For a flag there is `Game_GetFlag`.
Json describeGameState();

} // namespace adventure
