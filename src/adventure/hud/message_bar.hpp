#pragma once

#include "adventure/hud/callbacks.hpp"
#include "platform/display/group.hpp"

namespace adventure {

/// The one message at the top of the screen. Its time-out and its fade belong to the current scene.
class MessageBar {
public:
    explicit MessageBar(GroupHandle hud);

    /// With a time of 0 it stays until it is touched or replaced. Only a time-out or a touch calls `onRemoved`.
    void createMessage(const MessageText& text, double time, const MessageIcon& icon, Action onRemoved);
    void showElementDescription(const Json& description, const MessageIcon& icon);
    /// Without a fade time the message goes at once.
    void removeCurrentMessage(OptionalTime fadeTime = {}, Action after = {});
    /// Also while the message is fading away.
    bool hasActiveMessage() const { return static_cast<bool>(message_); }
    OptionalText getText() const { return message_ ? OptionalText(text_) : std::nullopt; }
    void toFront() { message_->toFront(); }
    /// A change of branch no longer changes the style.
    void stopListening() { scope_.clear(); }

    /// The multiplier of display times, kept in the save slot.
    static void setTextSpeed(double speed);
    static double getTextSpeed();
    /// What the configuration adds to every display time.
    static double getAdditionalTime();

private:
    void takeBranchStyle();
    void build(const MessageText& text, const MessageIcon& icon);
    Colour backColour() const;
    void dismiss(OptionalTime fadeTime);
    void finishRemoving(const Action& after);

    GroupHandle hud_;
    Json allData_;
    /// The entry "message" of "hud.dat" for the current branch.
    Json style_;
    GroupHandle message_;
    std::string text_;
    Action onRemoved_;
    Scope scope_;
    /// The time-out or the fade of the current message.
    Scope pending_;
};

} // namespace adventure
