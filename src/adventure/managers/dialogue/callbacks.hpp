#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

/// Hears the id of a conversation block and the position of the chosen answer, from 1.
using ReplyListener = std::function<void(const std::string& id, int answer)>;

} // namespace adventure

namespace adventure::Callbacks {

/// Asks the block's question and offers its answers. A change of scene ends it without a reply.
void Dialogue_StartConversationBlock(const std::string& id, ReplyListener onReply = {});
/// Whether an answer has been chosen. These two give nothing for an unknown block.
std::optional<bool> Dialogue_HasConversationBeenSeen(const std::string& id);
std::optional<int> Dialogue_GetConversationSeenCount(const std::string& id);
void Dialogue_SkipCurrentSentence();

} // namespace adventure::Callbacks
