/*
 * Builds a push button from up to two faces and a label, and changes their look while a finger
 * holds it. The size is settled before anything is added, from the options or else by measuring
 * the picture or label, since a control keeps its size for life. Touches come in through
 * `handleTouches`; `touch` then works out whether the finger is still on the button, lets a
 * surrounding scroll view claim vertical drags, and calls the owner last.
 */
#include "platform/widgets/button.hpp"

#include "platform/display/image.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/theme.hpp"

namespace platform {
namespace {

constexpr Size platePadding{12, 6};

bool hasPlate(const ButtonOptions& options) {
    return !options.textOnly && !options.defaultFile;
}

std::string fontOf(const ButtonOptions& options) {
    return options.font.empty() ? theme::labelFont : options.font;
}

Size naturalSize(const ButtonOptions& options) {
    if (options.defaultFile && !options.textOnly)
        return display::imageContentSize(*options.defaultFile).value_or(Size{});
    // Padding counts on both sides: a label 50 wide gives a plate 74 wide, while text alone stays
    // at 50.
    const Size padding = hasPlate(options) ? platePadding : Size{};
    const TextObject label({.text = options.label, .font = fontOf(options), .fontSize = options.fontSize});
    return {label.width() + 2 * padding.width, label.height() + 2 * padding.height};
}

Size sizeOf(const ButtonOptions& options) {
    if (options.width > 0 && options.height > 0)
        return {options.width, options.height};
    // Measured only when a side is missing; a side that is given still wins over the natural one.
    const Size natural = naturalSize(options);
    return {options.width > 0 ? options.width : natural.width, options.height > 0 ? options.height : natural.height};
}

} // namespace

// The base is built before `options_`, so the size and id are read before the options are moved
// from.
ButtonObject::ButtonObject(ButtonOptions options) : Control(sizeOf(options), options.id), options_(std::move(options)) {
    if (!options_.textOnly)
        addFaces();
    label_ = add<TextObject>(
        TextOptions{.font = fontOf(options_), .fontSize = options_.fontSize, .align = options_.labelAlign});
    if (options_.labelAlign != TextAlign::Center) {
        const bool isLeft = options_.labelAlign == TextAlign::Left;
        // On a plate 100 wide, a left label begins at -38 and a right one ends at 38.
        const double reach = width() / 2 - (options_.textOnly ? 0 : platePadding.width);
        label_->anchorX = isLeft ? 0 : 1;
        label_->x = isLeft ? -reach : reach;
    }
    label_->setText(options_.label);
    showHeld(false);
    handleTouches([this](const TouchEvent& event) { touch(event); });
}

void ButtonObject::addFaces() {
    const Size size = localBounds().size();
    if (hasPlate(options_)) {
        defaultFace_ = theme::addPlate(*this, size, theme::cornerRadius, theme::raised, theme::line);
        overFace_ = theme::addPlate(*this, size, theme::cornerRadius, theme::accent, theme::accent);
        return;
    }
    // `defaultFile` is set here: the constructor keeps text-only buttons out, and those without a
    // picture have returned with their plates.
    defaultFace_ = display::newImageRect(*options_.defaultFile, size);
    insert(defaultFace_);
    if (options_.overFile) {
        overFace_ = display::newImageRect(*options_.overFile, size);
        insert(overFace_);
    }
}

// The button keeps its size, however long the new label is.
void ButtonObject::setLabel(const std::string& label) {
    options_.label = label;
    label_->setText(label);
}

void ButtonObject::touch(TouchEvent event) {
    const bool isOn = isUnder(event.position());
    // When `takeOver` returns true the scroll view already has the focus, so this is the last step
    // the button hears of the touch, and the owner must learn here that it is off.
    if (ScrollView::takeOver(*this, event) || (event.phase == TouchPhase::Ended && !isOn))
        event.phase = TouchPhase::Cancelled;
    showHeld(isOn && !event.isOver());
    if (options_.onEvent)
        options_.onEvent(event);
}

void ButtonObject::showHeld(bool held) {
    // A lone default picture has nothing to swap with and is dimmed instead. A text-only button
    // has no face at all and shows the hold by its label's colour.
    if (overFace_) {
        overFace_->isVisible = held;
        defaultFace_->isVisible = !held;
    } else if (defaultFace_) {
        defaultFace_->alpha = held ? 0.7 : 1;
    }
    label_->fill = held ? options_.labelOverColor.value_or(hasPlate(options_) ? theme::ink : theme::accent)
                        : options_.labelColor.value_or(theme::cream);
}

Handle<ButtonObject> widget::newButton(ButtonOptions options) {
    return display::make<ButtonObject>(std::move(options));
}

} // namespace platform
