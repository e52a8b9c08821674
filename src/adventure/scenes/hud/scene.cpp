/*
 * Connects the HUD's buttons to the game through a table of names, sounds and functions. A press
 * that passes the checks in onElementPress() is looked up by the element's name, plays its sound
 * if it has one, and runs its function. In the debug and testing modes a red text is shown as
 * well, which showSceneName() rewrites when a scene loads or an overlay closes.
 */
#include "adventure/scenes/hud/scene.hpp"

#include "adventure/events.hpp"
#include "adventure/managers/dialogue/callbacks.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/script.hpp"

namespace adventure {
namespace {

void goBack() {
    // The current scene is told before it is left. It is not checked here, because
    // onElementPress() has already made sure that it exists.
    Game_GetCurrentScene()->onBackButtonPress();
    Game_GoToPreviousScene();
}

void toggleAlbum() {
    PhotoAlbum_Toggle();
    Inventory_Close();
}

void takePhoto() {
    if (PhotoAlbum_IsOpen())
        return;
    Audio_PlaySound("hudTakePhoto");
    PhotoAlbum_TakePhoto(!PhotoAlbum_IsFlashEnabled(), !PhotoAlbum_IsPhotoAnimationEnabled());
}

void showHints() {
    if (!Game_IsHintAccessDisabled())
        Game_ShowHints();
}

struct ButtonAction {
    std::string_view name;
    const char* sound;
    void (*act)();
};

// A null sound plays nothing from the table; takePhoto() plays its own, and only once it knows the
// album is closed.
constexpr ButtonAction buttonActions[] = {
    {"home", "hudPressButton", Game_ShowMainMenu},
    {"settings", "hudPressButton", Game_ShowSettings},
    {"back", "hudBack", goBack},
    {"left", nullptr, [] { Game_GoToLeftScene(); }},
    {"right", nullptr, [] { Game_GoToRightScene(); }},
    {"inventory", "hudPressButton", Inventory_Toggle},
    {"photoAlbum", "hudPressButton", toggleAlbum},
    {"camera", nullptr, takePhoto},
    {"hints", "hudPressButton", showHints},
    {"skipPuzzle", "hudPressButton", Scene_SkipPuzzle},
    {"skipDialogue", "hudPressButton", Dialogue_SkipCurrentSentence},
};

} // namespace

void HudScene::onLoad() {
    hideButton("skipPuzzle");
    scope.listen<event::SceneLoading>([this](const auto& loading) { showSceneName(loading.scene); });
    scope.listen<event::OverlaySceneClosed>(
        [this](const auto&) { showSceneName(Game_GetCurrentSceneName().value_or("")); });
}

void HudScene::onActivate() {
    if (!Game_IsDebugEnabled() && !Game_IsTestingEnabled())
        return;
    sceneText_ = display::newText({.font = "Helvetica-Bold", .fontSize = Game_IsTestingEnabled() ? 6.0 : 12.0});
    sceneText_->fill = Colour{1, 0, 0};
    scene.getVisual()->insert(sceneText_);
}

void HudScene::onElementPress(Element& button) {
    const Scene* room = Game_GetCurrentScene();
    if (!isButtonActive(button.getName()) || !room || !room->isActive())
        return;
    const auto action = std::ranges::find(buttonActions, button.getName(), &ButtonAction::name);
    if (action == std::end(buttonActions))
        return;
    if (action->sound)
        Audio_PlaySound(action->sound);
    action->act();
}

void HudScene::showSceneName(const std::string& name) {
    // The listeners are set up in onLoad(), before the text is made, and outside those two modes
    // it stays empty.
    if (!sceneText_)
        return;
    if (Game_IsTestingEnabled())
        sceneText_->setText("TEST BUILD " + Game_GetVersion());
    else if (const auto alias = Scene_GetAlias(name))
        sceneText_->setText(*alias + " ( " + name + " ) ");
    else
        sceneText_->setText(name);
    // Placed after the text is set, because its width depends on it: a text 100 wide on a screen
    // 800 wide is centred at 750, so that it ends at the right edge.
    sceneText_->setPosition({display::contentSize().width - sceneText_->width() / 2, sceneText_->height() / 2});
}

} // namespace adventure
