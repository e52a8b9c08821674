#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/emitter.hpp"

namespace adventure::Callbacks {

/// Null when the content has no such effect.
EmitterHandle Effects_NewEmitter(const std::string& name);

} // namespace adventure::Callbacks
