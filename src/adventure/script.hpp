#pragma once

// All that a room's script usually needs.

#include "adventure/callbacks.hpp"
#include "adventure/managers/audio/callbacks.hpp"
#include "adventure/managers/gameObjects/callbacks.hpp"
#include "adventure/managers/inventory/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/managers/scene/callbacks.hpp"
#include "adventure/modules.hpp"
#include "adventure/scene_script.hpp"
#include "adventure/utils.hpp"
#include "platform/display/stage.hpp"
