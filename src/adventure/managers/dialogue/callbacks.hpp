#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

bool Dialogue_HasConversationBeenSeen(const std::string& id);

} // namespace adventure::Callbacks
