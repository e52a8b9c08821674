#pragma once

#include "adventure/modules.hpp"

// The scripts of the engine's own screens.
namespace adventure {

ScriptTable environmentScripts();
/// The HUD and the inventory.
ScriptTable interfaceScripts();
/// The album, the deck and the camera settings.
ScriptTable photoScripts();
ScriptTable frontEndScripts();

} // namespace adventure
