#include "adventure/managers/dialogue/callbacks.hpp"

namespace adventure::Callbacks {

bool Dialogue_HasConversationBeenSeen(const std::string&) {
    return {};
}

} // namespace adventure::Callbacks
