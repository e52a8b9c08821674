#pragma once

#include "platform/input/events.hpp"
#include "platform/native/alert.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace platform {

/// An alert on the screen: a card over the dimmed game.
class AlertView : public GroupObject {
public:
    AlertView() = default;
    AlertView(const Alert& alert, AlertListener onAnswer);

    void pressKey(const KeyEvent& key);

private:
    GroupHandle makeButtons(const std::vector<std::string>& labels, double width);
    void addTexts(GroupObject& card, const Alert& alert, Size room);
    void select(int button);

    AlertListener onAnswer_;
    Handle<ScrollView> texts_;
    std::vector<Handle<ButtonObject>> buttons_;
    Visual ring_;
    /// The button that the enter key presses, from 1. Among several none is at first, so a stray key answers nothing.
    int selected_ = 0;
};

} // namespace platform
