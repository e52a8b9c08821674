#pragma once

#include "adventure/prelude.hpp"

namespace game {

using namespace adventure;

} // namespace game
