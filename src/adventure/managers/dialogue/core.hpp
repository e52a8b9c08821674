#pragma once

#include "adventure/manager.hpp"
#include "adventure/managers/dialogue/callbacks.hpp"
#include "platform/base/scope.hpp"
#include "platform/time/clock.hpp"

namespace adventure::managers {

/// Runs the conversations of "dialogues.dat" through the HUD, and counts the answers given.
class Dialogue : public ManagerOf<Dialogue> {
public:
    Dialogue();

    void startConversationBlock(const std::string& id, ReplyListener onReply);
    void skipCurrentSentence();
    std::optional<bool> hasConversationBeenSeen(const std::string& id) const;
    std::optional<int> getConversationSeenCount(const std::string& id) const;

    void save() const;
    void load();
    void reset();
    /// Stops listening to the game; a running conversation ends where it stands.
    void cleanUp();

private:
    struct Conversation {
        std::string id;
        ReplyListener onReply;
        /// Those still to come.
        std::vector<std::string> sentences;
        double sentenceDelay = 0;
        std::weak_ptr<Scene> scene;
    };

    const Json& block() const { return json::at(blocks_, current_->id); }
    void say(const std::string& text) const;
    void showNextSentence();
    void showOptions();
    void answer(int position);

    const Json blocks_;
    std::map<std::string, int> viewedConversations_;
    std::optional<Conversation> current_;
    /// For the next sentence or for the answers.
    Timer wait_;
    Scope scope_;
};

} // namespace adventure::managers
