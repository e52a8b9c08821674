#pragma once

#include "adventure/prelude.hpp"

// What the configuration's section "game" asks of the platform.
namespace adventure {

/// The status bar, multitouch and the native properties.
void applyNativeSettings(const Json& game);
void hideSystemInterface(const Json& game);
void startPhysics(const Json& settings);

} // namespace adventure
