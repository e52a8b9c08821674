/*
 * Creates the card's header and footer buttons and carries a touch on one of them to its action.
 * addButton takes the touch focus and plays the sound; touchButton then sends the three gesture
 * buttons of a popped-out card to gesture and other finished touches to press. showButtons decides
 * from state_, isPrimary_ and the notes which buttons are visible, so it has to run after a change
 * to one of these. The palette and brush menus store the chosen position in game flags, and brush
 * reads it from there.
 */
#include "adventure/managers/photoAlbum/photo.hpp"
#include "adventure/script.hpp"
#include "platform/host/device.hpp"
#include "platform/input/input.hpp"

namespace adventure {
namespace {

constexpr double iconSize = 128;
constexpr double footerScale = 0.3;
constexpr double headerScale = 0.225;
/// A button's touch area, in sides of its icon.
constexpr double reach = 1.5;
constexpr Size headerPlate{iconSize * headerScale * reach, 43};
constexpr double plateAlpha = 0.2;
constexpr double iconAlpha = 0.5;

constexpr std::string_view colourFlag = "photoDeck-brushColour";
constexpr std::string_view sizeFlag = "photoDeck-brushScale";

template <class T>
const T& chosenOf(const std::vector<T>& choices, std::string_view flag, int usual) {
    // Positions count from 1: with the default brushScales, 2 gives 1 and 9 falls back to 0.75.
    // The list must not be empty, as front is used for the fallback.
    const int position = Game_GetFlag(flag).valueOr(usual);
    return position >= 1 && position <= std::ssize(choices) ? choices[position - 1] : choices.front();
}

Visual newDot(double radius, Colour colour) {
    const ShapeHandle dot = display::newCircle({}, radius);
    dot->fill = colour;
    return dot;
}

} // namespace

ImageHandle Photo::newIcon(const std::string& picture, double scale) const {
    ImageHandle icon =
        display::newImageRect({settings_.folder + "button-" + picture + "-default.png"}, {iconSize, iconSize});
    icon->setScale(scale);
    return icon;
}

void Photo::addButtons() {
    const Bounds print = printBounds();
    const double side = iconSize * footerScale;
    const Point left{print.xMin + side / 2, frameSize().height / 2 - side};
    // Place 0 mirrors the left button, and each further place lies 1.5 * 38.4 = 57.6 nearer the
    // left.
    const auto fromRight = [&](int place) { return Point{-left.x - place * reach * side, left.y}; };
    addButton(Button::Delete, "delete", fromRight(0), false);
    addButton(Button::Edit, "edit", fromRight(1), false);
    addButton(Button::Popout, "popout", fromRight(2), false);
    addButton(Button::Clear, "clear", fromRight(3), false);
    addButton(Button::Export, "export", left, false);
    // The floating card's buttons reuse the places of the row's; they stay apart as long as a
    // popped-out card is not made primary.
    addButton(Button::Focus, "focus", left, false);
    addButton(Button::Resize, "resize", fromRight(0), false);
    addButton(Button::Rotate, "rotate", fromRight(1), false);
    addButton(Button::Move, "move", fromRight(2), false);

    const Point first{print.xMin + headerPlate.width / 2, print.yMin + headerPlate.height / 2};
    const auto fromLeft = [&](int place) { return first + Point{place * 1.1 * headerPlate.width, 0}; };
    addButton(Button::HeaderClear, "clear", fromLeft(0), true);
    addButton(Button::Palette, "palette", fromLeft(1), true);
    addButton(Button::Brush, "brushSize", fromLeft(2), true);
    addButton(Button::Close, "close", {-first.x, first.y}, true);
    showButtons();
}

void Photo::addButton(Button button, const std::string& picture, Point at, bool isInHeader) {
    const GroupHandle group = add<GroupObject>();
    group->setPosition(at);
    // Only the header's buttons have a plate, which takes their touches.
    if (isInHeader)
        group->add<ShapeObject>(headerPlate)->alpha = plateAlpha;
    const Visual icon = newIcon(picture, isInHeader ? headerScale : footerScale);
    icon->alpha = iconAlpha;
    group->insert(icon);
    // Claims the tap, so that two quick presses do not count as a double tap on the card.
    group->onTap.add([](const TapEvent&) { return true; });
    group->onTouch.add([this, button, icon](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Began) {
            input::takeFocus(touch.target, touch);
            Audio_PlaySound("hudPressButton");
        }
        // A finger that slid in from elsewhere has no focus and starts nothing, but its touch is
        // still claimed.
        if (input::hasFocus(touch.target, touch)) {
            icon->alpha = touch.isOver() ? iconAlpha : 1;
            touchButton(button, touch);
        }
        return true;
    });
    buttons_[button] = group;
}

void Photo::showButtons() {
    using enum Button;
    const bool isFloating = state_ == State::PoppedOut;
    // Growing does not count, so the header appears only when the card has reached full size.
    const bool isDrawnOn = state_ == State::Maximised;
    for (const Button button : {Delete, Edit, Popout, Export})
        buttons_[button]->isVisible = isPrimary_;
    buttons_[Clear]->isVisible = isPrimary_ && photograph_.notes;
    for (const Button button : {HeaderClear, Palette, Brush})
        buttons_[button]->isVisible = isDrawnOn;
    for (const Button button : {Focus, Resize, Rotate, Move})
        buttons_[button]->isVisible = isFloating;
    buttons_[Close]->isVisible = isDrawnOn || isFloating;
}

void Photo::touchButton(Button button, const TouchEvent& touch) {
    // gestureIcons_ is filled by markAsPoppedOut, so its keys are the held buttons. The others act
    // on release and only in a settled state, so a second press on Delete during a deletion does
    // nothing.
    if (gestureIcons_.contains(button))
        gesture(button, touch);
    else if (touch.isOver() && (state_ == State::InRow || state_ == State::Maximised || state_ == State::PoppedOut))
        press(button);
}

void Photo::press(Button button) {
    switch (button) {
    case Button::Delete: return confirmDelete();
    case Button::Edit: return maximise();
    case Button::Popout: return listeners_.onPopout(*this);
    case Button::Clear:
    case Button::HeaderClear: return deleteNotes();
    case Button::Export: return exportPhoto();
    case Button::Close: return minimise();
    case Button::Palette: return togglePalette();
    case Button::Brush: return toggleBrushSizes();
    case Button::Focus: return focus();
    case Button::Resize:
    case Button::Rotate:
    case Button::Move: return;
    }
}

// Read anew for each touch, so a choice in a menu applies at once and to the other cards too.
Brush Photo::brush() const {
    return {chosenOf(settings_.brushColours, colourFlag, 1),
            settings_.brushWidth * chosenOf(settings_.brushScales, sizeFlag, 2)};
}

void Photo::togglePalette() {
    toggleMenu(Button::Palette, colourFlag, [this] {
        std::vector<Visual> dots;
        for (const Colour& colour : settings_.brushColours)
            dots.push_back(newDot(headerPlate.width / 4, colour));
        return dots;
    });
}

void Photo::toggleBrushSizes() {
    toggleMenu(Button::Brush, sizeFlag, [this] {
        std::vector<Visual> dots;
        // The dots show the brush's width: scale 4 gives 2.5 * 4 / 2 = 5 as the radius, 10 across.
        for (const double scale : settings_.brushScales)
            dots.push_back(newDot(settings_.brushWidth * scale / 2, colours::black.withAlpha(0.6)));
        return dots;
    });
}

void Photo::toggleMenu(Button button, std::string_view flag, const std::function<std::vector<Visual>()>& makeItems) {
    Handle<DropdownMenu>& menu = menus_[button];
    if (!menu) {
        // Looks the menu up when a row is pressed, as it does not exist yet while this is made.
        // The position counts through the settings' list, so makeItems must keep that list's
        // order.
        const auto choose = [this, button, flag](int position) {
            Game_SetFlag(flag, position);
            menus_[button]->close();
        };
        menu = add<DropdownMenu>(DropdownMenu::Params{headerPlate, makeItems(), plateAlpha, choose});
        menu->setPosition(buttons_[button]->position() + Point{0, headerPlate.height / 2});
    }
    if (menu->isOpen())
        menu->close();
    else
        menu->open();
}

} // namespace adventure
