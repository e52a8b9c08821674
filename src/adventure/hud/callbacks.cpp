/*
 * Passes calls from the rest of the game to the HUD that `Game` holds, looking it up anew on each
 * call instead of keeping a pointer. Messages, answers, buttons and cinematic mode go to the
 * matching part of `Hud`, while text speed and the camera switch are game flags that are reached
 * only while a HUD exists. Without one, queries give false or no value, and commands do no more
 * than remove an icon they were given.
 */
#include "adventure/hud/callbacks.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/game.hpp"
#include "adventure/hud/hud.hpp"
#include "adventure/scene_hold.hpp"
#include "adventure/scenes/hud/scene.hpp"

namespace adventure::Callbacks {
namespace {

constexpr std::string_view cameraDisabledFlag = "hud-cameraDisabled";

Hud* hud() {
    return Game::get().getHud();
}

// Null in two cases: there is no HUD, or its overlay has been closed and the script went with it.
// The button functions below cover both with one test.
HudScene* buttons() {
    return hud() ? hud()->buttons() : nullptr;
}

} // namespace

void Hud_SetTextSpeed(double speed) {
    if (hud())
        MessageBar::setTextSpeed(speed);
}

// Empty without a HUD, not the default speed of 2, so a caller can tell the two apart.
std::optional<double> Hud_GetTextSpeed() {
    return hud() ? std::optional(MessageBar::getTextSpeed()) : std::nullopt;
}

// A message takes over its icon. With no HUD nothing would, so the icon is removed here and
// `onRemoved` is dropped without a call.
void Hud_CreateMessage(const MessageText& text, double time, const MessageIcon& icon, Action onRemoved) {
    if (hud())
        hud()->messages.createMessage(text, time, icon, holdingScenes(std::move(onRemoved)));
    else
        icon.object->removeSelf();
}

void Hud_ShowItemDescription(const std::string& text, const MessageIcon& icon) {
    Hud_CreateMessage(text, 0, icon);
}

void Hud_ShowElementDescription(const Json& description, const MessageIcon& icon) {
    if (hud())
        hud()->messages.showElementDescription(description, icon);
    else
        icon.object->removeSelf();
}

void Hud_RemoveCurrentMessage() {
    if (hud())
        hud()->messages.removeCurrentMessage();
}

bool Hud_HasActiveMessage() {
    return hud() && hud()->messages.hasActiveMessage();
}

void Hud_ShowDialogueOptions(const Json& options, std::function<void(int)> onSelect) {
    if (hud())
        hud()->answers.showDialogueOptions(options, holdingScenes(std::move(onSelect)));
}

void Hud_RemoveCurrentDialogueOptions() {
    if (hud())
        hud()->answers.removeCurrentDialogueOptions();
}

void Hud_DeactivateButton(const std::string& name) {
    if (buttons())
        buttons()->deactivateButton(name);
}

void Hud_ActivateButton(const std::string& name) {
    if (buttons())
        buttons()->activateButton(name);
}

void Hud_HideButton(const std::string& name) {
    if (buttons())
        buttons()->hideButton(name);
}

// `Hud::update` can overrule this: while a message is up, it hides "hints", "home" and "settings"
// again.
void Hud_ShowButton(const std::string& name) {
    if (buttons())
        buttons()->showButton(name);
}

bool Hud_IsButtonVisible(const std::string& name) {
    return buttons() && buttons()->isButtonVisible(name);
}

bool Hud_IsButtonActive(const std::string& name) {
    return buttons() && buttons()->isButtonActive(name);
}

void Hud_Hide() {
    if (hud())
        hud()->hide();
}

void Hud_Show() {
    if (hud())
        hud()->show();
}

void Hud_FadeInNavigationButtons(OptionalTime time, OptionalTime delay) {
    if (hud())
        hud()->fadeNavigationsButtons(time, 1, delay);
}

// Changes only the alpha of "left", "right" and "back", and stops at 0.01, not at 0.
void Hud_FadeOutNavigationButtons(OptionalTime time, OptionalTime delay) {
    if (hud())
        hud()->fadeNavigationsButtons(time, 0.01, delay);
}

// Writes the same flag as cinematic mode, so the later of the two decides.
void Hud_HideAllButtons(bool hide) {
    if (hud())
        hud()->hideAllButtons(hide);
}

void Hud_StartCinematic(OptionalTime time) {
    if (hud())
        hud()->startCinematic(time);
}

void Hud_StopCinematic(OptionalTime time) {
    if (hud())
        hud()->stopCinematic(time);
}

bool Hud_CameraDisabled() {
    return hud() && Game_GetFlag(cameraDisabledFlag);
}

void Hud_EnableCamera() {
    if (hud())
        Game_SetFlag(cameraDisabledFlag, false);
}

void Hud_DisableCamera() {
    if (hud())
        Game_SetFlag(cameraDisabledFlag, true);
}

} // namespace adventure::Callbacks
