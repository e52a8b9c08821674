#include "adventure/managers/photoAlbum/dropdown_menu.hpp"

#include "platform/display/shape.hpp"
#include "platform/input/input.hpp"
#include "platform/time/transition.hpp"

namespace adventure {
namespace {

constexpr double foldTime = 100;
constexpr double foldedScale = 0.01;

} // namespace

DropdownMenu::DropdownMenu(Params params) : params_(std::move(params)) {
    alpha = params_.alpha;
    yScale = foldedScale;
    for (int index = 1; const Visual& item : params_.items) {
        const GroupHandle row = add<GroupObject>();
        const Visual plate = row->add<ShapeObject>(params_.row);
        plate->alpha = params_.alpha;
        row->insert(item);
        row->y = params_.row.height * (index - 0.5);
        row->onTouch.add([this, plate, index](const TouchEvent& event) { return touch(event, plate, index); });
        row->onTap.add([](const TapEvent&) { return true; });
        ++index;
    }
}

void DropdownMenu::open() {
    isOpen_ = true;
    alpha = params_.alpha;
    transition::cancel(handle());
    transition::to(handle(),
                   {.time = foldTime, .yScale = 1, .alpha = 1, .onComplete = [this] { takesTouches_ = true; }});
}

void DropdownMenu::close() {
    isOpen_ = takesTouches_ = false;
    transition::cancel(handle());
    transition::to(handle(), {.time = foldTime, .yScale = foldedScale, .alpha = 0});
}

bool DropdownMenu::touch(const TouchEvent& event, const Visual& plate, int index) {
    if (event.phase == TouchPhase::Began && takesTouches_) {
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
