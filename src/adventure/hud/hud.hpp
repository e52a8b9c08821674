#pragma once

#include "adventure/prelude.hpp"
#include "platform/time/clock.hpp"

namespace adventure {

/// The head-up display: buttons, messages and cinematic bars, in the overlay scene "hud".
class Hud {
public:
    Hud();

    void update(const FrameEvent& frame);
    void toFront();
    /// The text of the message on the screen, translated.
    OptionalText getCurrentMessageText() const;
};

} // namespace adventure
