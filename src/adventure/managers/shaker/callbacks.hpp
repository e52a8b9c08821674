#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

/// Without a duration the screen shakes until the manager is told to stop.
void Shaker_ShakeScene(OptionalTime duration = {}, Action onComplete = {});
/// The largest offsets, in content units.
void Shaker_SetPower(int x = 0, int y = 0);

} // namespace adventure::Callbacks
