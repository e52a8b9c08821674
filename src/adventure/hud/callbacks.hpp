#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/display_object.hpp"

namespace adventure {

/// A language key or the text itself.
struct MessageText {
    MessageText(std::string given, std::optional<double> size = {}) : text(std::move(given)), fontSize(size) {}
    MessageText(const char* given) : text(given) {}

    std::string text;
    std::optional<double> fontSize;
};

struct MessageIcon {
    MessageIcon() = default;
    template <class T>
    MessageIcon(const Handle<T>& given, bool right = false) : object(given), onRight(right) {}

    Visual object;
    bool onRight = false;
};

} // namespace adventure

// Before the game is first entered there is no HUD, and these do nothing.
namespace adventure::Callbacks {

void Hud_SetTextSpeed(double speed);
std::optional<double> Hud_GetTextSpeed();
/// With a time of 0 the message stays until it is touched or replaced.
void Hud_CreateMessage(const MessageText& text, double time = 0, const MessageIcon& icon = {}, Action onRemoved = {});
void Hud_ShowItemDescription(const std::string& text, const MessageIcon& icon = {});
/// A description is a text, or a record of "text" and "time". Null shows nothing.
void Hud_ShowElementDescription(const Json& description, const MessageIcon& icon = {});
void Hud_RemoveCurrentMessage();
bool Hud_HasActiveMessage();
/// An option is a language key or a list of them. The listener receives the chosen position, from 1.
void Hud_ShowDialogueOptions(const Json& options, std::function<void(int)> onSelect = {});
void Hud_RemoveCurrentDialogueOptions();

void Hud_DeactivateButton(const std::string& name);
void Hud_ActivateButton(const std::string& name);
void Hud_HideButton(const std::string& name);
void Hud_ShowButton(const std::string& name);
bool Hud_IsButtonVisible(const std::string& name);
bool Hud_IsButtonActive(const std::string& name);
void Hud_Hide();
/// Takes effect 50 ms later.
void Hud_Show();
void Hud_FadeInNavigationButtons(OptionalTime time = {}, OptionalTime delay = {});
void Hud_FadeOutNavigationButtons(OptionalTime time = {}, OptionalTime delay = {});
void Hud_HideAllButtons(bool hide);
void Hud_StartCinematic(OptionalTime time = {});
void Hud_StopCinematic(OptionalTime time = {});
bool Hud_CameraDisabled();
void Hud_EnableCamera();
void Hud_DisableCamera();

} // namespace adventure::Callbacks
