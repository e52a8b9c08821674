#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/group.hpp"

namespace adventure {

/// The list of answers from which the player chooses in a conversation.
class AnswerPanel {
public:
    explicit AnswerPanel(Scene& hud) : hud_(hud) {}

    /// An option is a language key, or a list of them from which one is drawn. Positions count from 1.
    void showDialogueOptions(const Json& options, const std::function<void(int position)>& onSelect);
    void removeCurrentDialogueOptions() { panel_->removeSelf(); }
    bool isShown() const { return static_cast<bool>(panel_); }

private:
    Scene& hud_;
    GroupHandle panel_;
};

/// The text itself, or one of a list of texts at random. Empty for anything else.
std::string drawText(const Json& textOrList);

} // namespace adventure
