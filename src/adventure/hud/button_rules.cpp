/*
 * Decides which HUD buttons and tooltips show, from flags, the configuration and the state of the
 * album, the inventory and the conversation. `showForState` applies its rules in turn, and a later
 * rule overrides an earlier one. `restrict` then takes away what the game does not allow. It has
 * to run after `showForState`, which may show those same buttons.
 */
#include "adventure/hud/button_rules.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/elements/controls.hpp"
#include "adventure/hud/callbacks.hpp"
#include "adventure/managers/inventory/callbacks.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/scene.hpp"

namespace adventure::buttonRules {
namespace {

using Names = std::initializer_list<std::string_view>;

void show(Scene& hud, Names names) {
    for (const auto name : names)
        hud.showElement(name);
}

void hide(Scene& hud, Names names) {
    for (const auto name : names)
        hud.hideElement(name);
}

void hideTooltips(Scene& hud) {
    for (const auto* name : {"inventory-tooltip", "camera-tooltip", "photoAlbum-tooltip", "combine-tooltip"})
        hud.hideElements(name);
}

// Only a scene's load hides the button for want of a previous scene.
void offerWayBack(Scene& hud) {
    if (Game_GetPreviousSceneName())
        hud.showElement("back");
}

// With the album closed and answers on show, the buttons stay as they are, and only the album
// toggle is brought up to date.
void followCamera(Scene& hud, bool areAnswersShown) {
    const bool isAlbumOpen = PhotoAlbum_IsOpen();
    if (isAlbumOpen) {
        hide(hud, {"camera", "back", "left", "right", "home", "inventory", "hints"});
    } else if (!areAnswersShown) {
        show(hud, {"camera", "home", "inventory", "photoAlbum", "hints"});
        offerWayBack(hud);
        // These two are set either way, so an arrow disappears when the current scene has no
        // neighbour on that side.
        hud.getElement("left").setVisible(Game_GetLeftSceneName().has_value());
        hud.getElement("right").setVisible(Game_GetRightSceneName().has_value());
    }
    hud.getElement<ToggleButton>("photoAlbum").setChecked(isAlbumOpen);
}

// Closing the inventory shows the camera and album buttons without asking whether the game has a
// camera. That check is left to `restrict`.
void followInventory(Scene& hud) {
    const bool isOpen = Inventory_IsOpen();
    hud.getElement<ToggleButton>("inventory").setChecked(isOpen);
    show(hud, {"home", "settings"});
    if (isOpen) {
        hide(hud, {"camera", "photoAlbum", "inventory"});
        if (json::isSet(json::at(Config_GetValue("hud"), "hideBackButtonOnInventoryOpen")))
            hud.hideElement("back");
    } else {
        show(hud, {"camera", "photoAlbum", "inventory"});
        offerWayBack(hud);
    }
}

// Outside a conversation this brings no other button back, and the result of the earlier rules
// stands. The skip button gives way while the player has answers to choose from.
void followConversation(Scene& hud, bool areAnswersShown) {
    const bool isTalking = static_cast<bool>(Game_GetFlag("dialogue-conversationActive"));
    if (isTalking)
        hide(hud, {"camera", "back", "left", "right", "inventory", "photoAlbum", "hints"});
    hud.getElement("skipDialogue").setVisible(isTalking && !areAnswersShown);
}

// Each tooltip shows until its button has been pressed, and the next waits until what that began is over.
std::optional<std::string_view> dueTooltip() {
    struct Lesson {
        std::string_view tooltip;
        std::string_view begun;
        std::string_view finished;
    };
    static constexpr Lesson lessons[] = {
        {"inventory-tooltip", "InventoryFirstOpened", "InventoryFirstClosed"},
        {"camera-tooltip", "CameraFirstUsed", "FirstPhotoTaken"},
        {"photoAlbum-tooltip", "PhotoAlbumFirstOpened", "PhotoAlbumFirstClosed"},
    };
    if (!Game_GetFlag("EnableHudTooltips") || PhotoAlbum_IsOpen() || Inventory_IsOpen())
        return std::nullopt;
    // With "InventoryFirstOpened" set but "InventoryFirstClosed" not, the result is none. Once
    // both are set the loop moves on, and the camera's tooltip is due until "CameraFirstUsed" is
    // set.
    for (const Lesson& lesson : lessons) {
        if (!Game_GetFlag(lesson.begun))
            return lesson.tooltip;
        if (!Game_GetFlag(lesson.finished))
            return std::nullopt;
    }
    // Reached when all three lessons are finished. The combine tooltip also needs its own
    // permission flag, and ends once the inventory has been opened after it.
    if (Game_GetFlag("InventoryOpenedAfterCombineTooltip") || !Game_GetFlag("CanNowShowCombineTooltip"))
        return std::nullopt;
    return "combine-tooltip";
}

// The visibility must be read before the button is hidden. Calls have to alternate with
// `bringButtonBack`, since a second one in a row would record the button as hidden.
void putButtonAway(const std::string& button, std::string_view flag) {
    Game_SetFlag(flag, Hud_IsButtonVisible(button));
    Hud_HideButton(button);
}

void bringButtonBack(const std::string& button, std::string_view flag) {
    if (!Game_GetFlag(flag))
        return;
    Hud_ShowButton(button);
    // Clearing the flag makes a repeated call do nothing, so it cannot show a button that was
    // hidden later for another reason.
    Game_SetFlag(flag, nullptr);
}

} // namespace

bool hasCamera() {
    return json::isSet(json::at(Config_GetValue("game"), "camera"));
}

void putWaysOutAway() {
    putButtonAway("back", "wasBackButtonVisible");
    putButtonAway("skipPuzzle", "wasSkipPuzzleButtonVisible");
}

void bringWaysOutBack() {
    bringButtonBack("skipPuzzle", "wasSkipPuzzleButtonVisible");
    // Without a previous scene the back button stays away and its flag is kept for a later call.
    if (Game_GetPreviousSceneName())
        bringButtonBack("back", "wasBackButtonVisible");
}

void showForState(Scene& hud, bool areAnswersShown) {
    if (hasCamera())
        followCamera(hud, areAnswersShown);
    followInventory(hud);
    // With the album open and the inventory closed, `followInventory` has just shown these buttons
    // again, so they are hidden a second time.
    if (PhotoAlbum_IsOpen())
        hide(hud, {"inventory", "camera", "back", "photoAlbum"});
    followConversation(hud, areAnswersShown);
}

// Without `hideAll` this shows only the build label and a due tooltip. It never brings buttons
// back, which is the work of `showForState`.
void restrict(Scene& hud, bool hideAll) {
    if (hideAll) {
        hide(hud, {"camera", "home", "back", "left", "right", "inventory", "photoAlbum", "hints", "settings",
                   "skipDialogue"});
        hideTooltips(hud);
        hud.hideElements("buildLabel");
    } else {
        hud.showElements("buildLabel");
        updateTooltipVisibility(hud);
    }
    if (Hud_CameraDisabled() || !hasCamera())
        hide(hud, {"camera", "photoAlbum"});
    if (PhotoAlbum_GetPhotoCount() == 0)
        hud.hideElement("photoAlbum");
    // The hints button needs both conditions: access not disabled, and easy access enabled.
    if (Game_IsHintAccessDisabled() || !Game_IsEasyHintAccessEnabled())
        hud.hideElement("hints");
}

void updateTooltipVisibility(Scene& hud) {
    // Hiding all of them first leaves at most one tooltip on the screen, and none when nothing is
    // due.
    hideTooltips(hud);
    const auto tooltip = dueTooltip();
    if (!tooltip)
        return;
    if (tooltip == "combine-tooltip")
        Game_SetFlag("CombineTooltipShown", true);
    hud.showElements(*tooltip);
}

} // namespace adventure::buttonRules
