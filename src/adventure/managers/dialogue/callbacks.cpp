/*
 * Gives the game its access to the one dialogue manager. Calls go straight through, except that a
 * reply listener is wrapped first.
 */
#include "adventure/managers/dialogue/callbacks.hpp"

#include "adventure/managers/dialogue/core.hpp"
#include "adventure/scene_hold.hpp"

namespace adventure::Callbacks {

void Dialogue_StartConversationBlock(const std::string& id, ReplyListener onReply) {
    // The manager stores what holdingScenes returns, so the wrapped listener is the one called
    // when an answer is chosen.
    manager<managers::Dialogue>().startConversationBlock(id, holdingScenes(std::move(onReply)));
}

std::optional<bool> Dialogue_HasConversationBeenSeen(const std::string& id) {
    return manager<managers::Dialogue>().hasConversationBeenSeen(id);
}

std::optional<int> Dialogue_GetConversationSeenCount(const std::string& id) {
    return manager<managers::Dialogue>().getConversationSeenCount(id);
}

void Dialogue_SkipCurrentSentence() {
    manager<managers::Dialogue>().skipCurrentSentence();
}

} // namespace adventure::Callbacks
