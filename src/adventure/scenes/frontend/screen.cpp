/*
 * Holds what the front-end screens have in common: the fade at their start, the handling of
 * touches and keys, the passage from one to another, and helpers for slots and settings. Raw input
 * is turned here into onBack, onTurn and onChoose, which a derived screen fills in as it needs.
 * SettingsPane adds the way back to the options.
 */
#include "adventure/scenes/frontend/screen.hpp"

#include "adventure/content.hpp"

#include "adventure/elements/controls.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "platform/base/strings.hpp"
#include "platform/display/image.hpp"
#include "platform/input/events.hpp"

namespace adventure::frontend {
namespace {

constexpr double swipeDistance = 50;

} // namespace

int neighbourOf(int position, Direction direction, int count) {
    // Counts from 0 inside the brackets and adds `count`, as the remainder of a negative number
    // would be negative. In a ring of 5, the one before 1 is (0 - 1 + 5) % 5 + 1 = 5, and the one
    // after 5 is (4 + 1 + 5) % 5 + 1 = 1. An empty ring returns the position unchanged.
    return count > 0 ? (position - 1 + static_cast<int>(direction) + count) % count + 1 : position;
}

double transitionTime() {
    return json::get(Config_GetValue("frontEnd"), "transitionTime", 0.0);
}

Value gameSetting(std::string_view key) {
    return Value(json::at(Config_GetValue("game"), key));
}

std::optional<int> slotNamedBy(const OptionalText& text) {
    // Text that is no number becomes 0 and fails the range test. "3" names slot 3, while "3.5" is
    // refused for its fraction.
    const double number = strings::toNumber(text.value_or("")).value_or(0);
    if (number < 1 || number > SaveSlot::playerSlots || number != std::floor(number))
        return std::nullopt;
    return static_cast<int>(number);
}

void loadSlot(int index) {
    Game_Load(index);
    // Only a flag that was never set is null. A player's refusal is stored as a value, so it
    // survives the next load. The flag can be asked only after the game is loaded.
    if (Game_GetFlag("game-easyHintAccess").isNull())
        Game_EnableEasyHintAccess();
}

std::string homeScreen() {
    return Game_DoesFrontEndSceneExist("packSelection") ? "packSelection" : "mainMenu";
}

void inform(const std::string& title, const std::string& message, const std::string& button) {
    System_ShowAlert(title, message, {button});
}

void Screen::onActivate() {
    Game_IsInFrontEnd(true);
    hidePrimaryOnlyElements();
    // Starts from invisible, so that the fade has its full way to go.
    scene.getVisual()->alpha = 0;
    scene.fadeIn(transitionTime());
}

void Screen::hidePrimaryOnlyElements() const {
    if (!scene.isOverlay())
        return;
    for (Element* each : scene.getElementsWithProperty("primaryOnly", true))
        each->hide();
}

bool Screen::onBackButtonPress() {
    onBack();
    // The key is not used up here, so the screens beneath get it as well. An onBack that opens a
    // screen therefore checks first whether it belongs to an overlay.
    return false;
}

void Screen::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (touch.phase != TouchPhase::Ended)
        return;
    // Only the horizontal way from start to end counts. From 300 to 240 it is -60, a swipe to the
    // next; a way of exactly 50 is still a choice.
    const double travel = touch.x - touch.xStart;
    if (std::abs(travel) > swipeDistance)
        onTurn(travel > 0 ? Direction::Previous : Direction::Next);
    else
        onChoose(touched, touch.position());
}

void Screen::listenToArrowKeys() {
    scope.listen<KeyEvent>([this](const KeyEvent& key) {
        // Reacts to the press and not the release, so that one stroke does not turn twice.
        if (key.phase == KeyPhase::Down && (key.keyName == "left" || key.keyName == "right"))
            onTurn(key.keyName == "left" ? Direction::Previous : Direction::Next);
    });
}

void Screen::setText(const std::string& name, const std::string& text) const {
    element<Label>(name).setText(text);
    element<Label>(name + "-shadow").setText(text);
}

void Screen::fillWithPicture(const std::string& name, const std::string& file) const {
    const FilePath picture{content::localisedPicture(Game_GetLayoutsDirectory() + file)};
    // Without a picture the fill becomes clear, which also removes one that was set before.
    if (const auto shape = element(name).getVisual().as<PaintedObject>())
        shape->fill = display::imageContentSize(picture) ? Paint(ImagePaint{picture}) : Paint(colours::clear);
}

void Screen::open(const std::string& screen) const {
    closeIfOverlay();
    Game_LoadFrontEndScene(screen, transitionTime());
}

void Screen::closeIfOverlay() const {
    if (scene.isOverlay() && !scene.isDestroyed())
        Game_CloseOverlayScene(scene.getName());
}

void Screen::confirm(const std::string& subject, Action onYes) {
    // Answers count from 1 in the order of the buttons, so No is 1 and Yes is 2. Any other answer
    // leaves things as they are.
    constexpr int yesButton = 2;
    const std::string key = "FrontEnd_" + subject + "Alert_";
    scope.keep(System_ShowAlert(key + "Title", key + "Caption", {key + "No", key + "Yes"},
                                [onYes = std::move(onYes)](const AlertEvent& answer) {
                                    if (answer.index == yesButton)
                                        onYes();
                                }));
}

void Screen::confirmExit() {
    confirm("ExitGame", [] {
        // Saved before the request, as the program may end with it.
        Game_Save(true);
        System_RequestExit();
    });
}

void Screen::confirmBranchReset() {
    confirm("ResetBranch", [] { Branch_Reset(); });
}

void SettingsPane::onElementPress(Element& pressed) {
    if (pressed.is("previous"))
        open("options");
}

void SettingsPane::onBack() {
    // Over the options hub, the hub itself hears the key and leaves. Opening the options from here
    // too would work against that.
    if (!scene.isOverlay())
        open("options");
}

} // namespace adventure::frontend
