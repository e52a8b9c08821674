/*
 * Builds a folded column of rows and folds or unfolds it by scaling its height. The constructor
 * leaves it at a hundredth of its height until open is called; takesTouches_ turns true when the
 * unfolding completes and false as soon as close begins. A press on a row goes through touch to
 * onPress with the row's position.
 */
#include "adventure/managers/photoAlbum/dropdown_menu.hpp"

#include "adventure/managers/scene/callbacks.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/input.hpp"

namespace adventure {
namespace {

constexpr double foldTime = 100;
constexpr double foldedScale = 0.01;
constexpr const char* unfolding = "menuOpen";
constexpr const char* folding = "menuClose";

void stopFolding() {
    Callbacks::Scene_CancelTransition(unfolding);
    Callbacks::Scene_CancelTransition(folding);
}

} // namespace

DropdownMenu::DropdownMenu(Params params) : params_(std::move(params)) {
    alpha = params_.alpha;
    yScale = foldedScale;
    for (int index = 1; const Visual& item : params_.items) {
        const GroupHandle row = add<GroupObject>();
        const Visual plate = row->add<ShapeObject>(params_.row);
        plate->alpha = params_.alpha;
        row->insert(item);
        // Rows hang below the origin: with a height of 43 the first centre lies at 21.5, the
        // second at 64.5.
        row->y = params_.row.height * (index - 0.5);
        row->onTouch.add([this, plate, index](const TouchEvent& event) { return touch(event, plate, index); });
        row->onTap.add([this](const TapEvent&) { return takesTouches_; });
        ++index;
    }
}

void DropdownMenu::open() {
    isOpen_ = true;
    stopFolding();
    alpha = params_.alpha;
    Callbacks::Scene_NewTransition(
        handle(), {.time = foldTime, .yScale = 1, .alpha = 1, .onComplete = [this] { takesTouches_ = true; }},
        TransitionKind::To, unfolding);
}

void DropdownMenu::close() {
    isOpen_ = takesTouches_ = false;
    stopFolding();
    Callbacks::Scene_NewTransition(handle(), {.time = foldTime, .yScale = foldedScale, .alpha = 0}, TransitionKind::To,
                                   folding);
}

void DropdownMenu::destroy() {
    stopFolding();
    removeSelf();
}

bool DropdownMenu::touch(const TouchEvent& event, const Visual& plate, int index) {
    // Returning false leaves the touch unclaimed while the menu is folded or moving.
    if (!takesTouches_)
        return false;
    if (event.phase == TouchPhase::Began) {
        // With the focus, the release reaches this row even when the finger has slid off it.
        input::takeFocus(event.target, event);
        plate->alpha = 1;
    } else if (event.isOver() && input::hasFocus(event.target, event)) {
        plate->alpha = params_.alpha;
        if (params_.onPress)
            params_.onPress(index);
    }
    return true;
}

} // namespace adventure
