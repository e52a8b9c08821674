#include "adventure/hud/hud.hpp"

#include "adventure/hud/callbacks.hpp"

namespace adventure {

Hud::Hud() = default;
void Hud::update(const FrameEvent&) {}
void Hud::toFront() {}
OptionalText Hud::getCurrentMessageText() const {
    return {};
}

void Callbacks::Hud_CreateMessage(const MessageText&, double, const MessageIcon&, Action) {}
void Callbacks::Hud_ShowElementDescription(const Json&, const MessageIcon&) {}
void Callbacks::Hud_RemoveCurrentMessage() {}
void Callbacks::Hud_RemoveCurrentDialogueOptions() {}
void Callbacks::Hud_HideButton(const std::string&) {}
void Callbacks::Hud_ShowButton(const std::string&) {}
void Callbacks::Hud_Hide() {}
void Callbacks::Hud_Show() {}
void Callbacks::Hud_StartCinematic(OptionalTime) {}
void Callbacks::Hud_StopCinematic(OptionalTime) {}

} // namespace adventure
