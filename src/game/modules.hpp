#pragma once

#include "adventure/modules.hpp"
#include "game/prelude.hpp"

namespace game {

/// All of this game's code, as the engine takes it.
Modules modules();

// Each area's table is in its own "scripts.cpp".
ScriptTable cutsceneScripts();
ScriptTable mainRoomScripts();
ScriptTable kitchenScripts();
ScriptTable bedroomScripts();
ScriptTable bathroomScripts();
ScriptTable computerScripts();
ScriptTable stairsScripts();
ScriptTable corridor1Scripts();
ScriptTable corridor2Scripts();
ScriptTable rightRoomScripts();
ScriptTable leftWingScripts();
ScriptTable rightWingScripts();

} // namespace game
