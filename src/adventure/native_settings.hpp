#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/display_object.hpp"

// What the configuration's section "game" asks of the platform.
namespace adventure {

/// The status bar, multitouch and the native properties.
void applyNativeSettings(const Json& game);
void hideSystemInterface(const Json& game);
void startPhysics(const Json& settings);
/// Gives the backdrop that a "background" colour makes, if there is one.
Visual applyDisplayDefaults(const Json& defaults);

} // namespace adventure
