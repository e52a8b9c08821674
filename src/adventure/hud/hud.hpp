#pragma once

#include "adventure/hud/answer_panel.hpp"
#include "adventure/hud/cinematic.hpp"
#include "adventure/hud/message_bar.hpp"

namespace adventure {

class HudScene;

/// The head-up display: buttons, messages, answers and cinematic bars, in the overlay scene "hud".
class Hud {
    const std::shared_ptr<Scene> scene_;

public:
    Hud();

    /// Decides anew which buttons show.
    void update(const FrameEvent& frame);
    void toFront();
    void hide();
    /// Takes effect 50 ms later.
    void show();
    /// Cancels a pending show and stops listening to the game. The overlay stays.
    void destroy();

    /// The script that holds the buttons; null once its overlay has been closed.
    HudScene* buttons() const;
    void hideAllButtons(bool hide) { hideAllButtons_ = hide; }
    void fadeNavigationsButtons(OptionalTime time, double alpha, OptionalTime delay);

    void startCinematic(OptionalTime time);
    void stopCinematic(OptionalTime time);

    /// The text of the message on the screen, translated.
    OptionalText getCurrentMessageText() const { return messages.getText(); }

    MessageBar messages;
    AnswerPanel answers;

private:
    Cinematic cinematic_;
    bool hideAllButtons_ = false;
    Timer showTimer_;
    Scope scope_;
};

} // namespace adventure
