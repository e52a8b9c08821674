/*
 * Turns touches and keys into edits of a `LineEditor` and draws the result. Edits by the player go
 * through `type`, which checks `isEditable` and sends the event, while `setText` goes to the
 * editor directly. The display objects hold no state of their own: after a change, `refresh` works
 * out label, selection, caret and scrolling from the editor again. Offsets in the text and in what
 * is shown differ in a secure field, and `shownText` and `positionAt` convert between them.
 */
#include "platform/native/text_field.hpp"

#include "platform/host/desktop.hpp"
#include "platform/native/keyboard.hpp"
#include "platform/widgets/theme.hpp"

namespace platform {
namespace {

constexpr double textInset = 7;
constexpr double caretWidth = 1;
constexpr double blinkTime = 530;
constexpr std::string_view dot = "•";

} // namespace

TextFieldObject::TextFieldObject(Size size, TextFieldStyle style) : Control(size), style_(std::move(style)) {
    build();
    own(Keyboard::get().enrol(*this));
    handleTouches([this](const TouchEvent& event) { touch(event); });
    onTap.add([this](const TapEvent& tap) {
        if (tap.numTaps > 1)
            selectAll();
    });
}

void TextFieldObject::onRemoved() {
    Control::onRemoved();
    onUserInput.clear();
}

void TextFieldObject::setText(std::string_view text) {
    editor_.selectAll();
    editor_.insert(text);
    refresh();
}

void TextFieldObject::selectAll() {
    editor_.selectAll();
    refresh();
}

// Only the display objects are replaced. Text, caret and selection live in the editor and survive,
// and `window_` takes the line with everything on it along.
void TextFieldObject::setStyle(TextFieldStyle style) {
    style_ = std::move(style);
    plate_->removeSelf();
    window_->removeSelf();
    build();
}

bool TextFieldObject::hasFocus() const {
    return !isRemoved() && Keyboard::get().focus().shared().get() == this;
}

void TextFieldObject::touch(const TouchEvent& event) {
    if (event.isOver())
        return;
    // The first touch sets caret and anchor together; a drag then moves the caret alone and so
    // selects.
    editor_.moveTo(positionAt(event.position()), event.phase == TouchPhase::Moved);
    refresh();
    native::setKeyboardFocus(handle().as<TextFieldObject>());
}

void TextFieldObject::pressKey(const KeyEvent& key) {
    const std::string& name = key.keyName;
    if (name == "enter") {
        if (!key.isRepeat)
            announce(InputPhase::Submitted);
    } else if (name == "deleteBack") {
        erase(editor_.before(editor_.caret(), key.isCtrlDown));
    } else if (name == "deleteForward") {
        erase(editor_.after(editor_.caret(), key.isCtrlDown));
    } else if (key.isCtrlDown && name.size() == 1) {
        pressShortcut(name);
    } else {
        moveCaret(key);
    }
    refresh();
}

void TextFieldObject::pressShortcut(const std::string& keyName) {
    if (keyName == "a") {
        editor_.selectAll();
    } else if (keyName == "v") {
        // Typing an empty string would delete the selection, so an empty clipboard is ignored.
        if (const std::string pasted = clipboard::text(); !pasted.empty())
            type(pasted);
    } else if ((keyName == "c" || keyName == "x") && editor_.hasSelection() && !style_.isSecure) {
        // In a field that is not editable, "x" still copies, but `type` leaves the text as it is.
        clipboard::setText(editor_.selection());
        if (keyName == "x")
            type("");
    }
}

void TextFieldObject::moveCaret(const KeyEvent& key) {
    // With 2 to 5 selected, left goes to 2 and right to 5 instead of one character past the caret.
    // With shift held the anchor stays and the selection grows or shrinks.
    const bool collapses = editor_.hasSelection() && !key.isShiftDown;
    const std::size_t caret = editor_.caret();
    if (key.keyName == "left")
        editor_.moveTo(collapses ? editor_.selectionStart() : editor_.before(caret, key.isCtrlDown), key.isShiftDown);
    else if (key.keyName == "right")
        editor_.moveTo(collapses ? editor_.selectionEnd() : editor_.after(caret, key.isCtrlDown), key.isShiftDown);
    else if (key.keyName == "home")
        editor_.moveTo(0, key.isShiftDown);
    else if (key.keyName == "end")
        editor_.moveTo(text().size(), key.isShiftDown);
}

// Selects from the caret to the given position and then types nothing over it. An existing
// selection is deleted instead, whatever the position. At the end of the text the position equals
// the caret, so nothing is selected and no event goes out.
void TextFieldObject::erase(std::size_t to) {
    // Without the check for `isEditable`, the key would leave a selection behind in a field that
    // cannot be changed.
    if (isEditable && !editor_.hasSelection())
        editor_.moveTo(to, true);
    type("");
}

void TextFieldObject::type(std::string_view text) {
    if (!isEditable || (text.empty() && !editor_.hasSelection()))
        return;
    editor_.insert(text);
    announce(InputPhase::Editing);
}

void TextFieldObject::announce(InputPhase phase) {
    // The field is up to date before listeners run, as they may look at it or set another text.
    refresh();
    onUserInput.dispatch({phase, text()});
}

void TextFieldObject::build() {
    plate_ = theme::addPlate(*this, localBounds().size(), theme::cornerRadius, theme::ink, theme::line);
    plate_->isVisible = style_.hasBackground;
    // A field 100 wide with a background leaves 86 for the text; a very narrow one leaves 0, not a
    // negative width.
    window_ = add<ContainerObject>(Size{std::max(width() - (style_.hasBackground ? 2 * textInset : 0), 0.0), height()});
    line_ = window_->add<GroupObject>();

    const Colour mark = style_.hasBackground ? theme::accent : style_.textColour.value_or(theme::cream);
    selection_ = theme::addRect(*line_, {}, mark.withAlpha(0.35));
    // Without a size in the style, a height of 30 gives 13.8, and heights from about 35 on give
    // 16.
    label_ = line_->add<TextObject>(
        TextOptions{.font = style_.font.empty() ? theme::textFont : style_.font,
                    .fontSize = style_.fontSize > 0 ? style_.fontSize : std::clamp(height() * 0.46, 8.0, 16.0)});
    caret_ = theme::addPlate(*line_, {caretWidth, label_->font().size() * 1.15}, 0, mark);
    // With the anchor at the left edge, the widths from `offsetOf` serve directly as x positions.
    selection_->anchorX = label_->anchorX = caret_->anchorX = 0;
    refresh();
}

void TextFieldObject::refresh() {
    const Colour colour = style_.textColour.value_or(theme::cream);
    label_->setText(text().empty() ? style_.placeholder : shownText(text().size()));
    label_->fill = text().empty() ? colour.withAlpha(0.4) : colour;
    plate_->stroke = hasFocus() ? theme::accent : theme::line;

    selection_->isVisible = hasFocus() && editor_.hasSelection();
    selection_->x = offsetOf(editor_.selectionStart());
    selection_->setSize({offsetOf(editor_.selectionEnd()) - selection_->x, caret_->height() + 2});
    caret_->x = offsetOf(editor_.caret());
    // Starting the blinking anew keeps the caret lit right after each key or touch.
    blinkStart_ = Clock::now();
    blink();

    // A long line slides just far enough to keep the caret in view.
    const double room = std::max(window_->width() - caretWidth, 0.0);
    // With room for 80 and the caret at 100, a scroll of 0 becomes 20. When the caret then goes
    // back to 10, the scroll becomes 10.
    scroll_ = hasFocus() ? std::clamp(scroll_, caret_->x - room, caret_->x) : 0;
    // After a deletion this pulls the line back, so that no gap stays open at the right while text
    // is hidden at the left.
    scroll_ = std::clamp(scroll_, 0.0, std::max(offsetOf(text().size()) - room, 0.0));
    // The window's x axis starts at its centre, so half its width leads to the left edge.
    line_->x = -window_->width() / 2 - scroll_;
}

void TextFieldObject::blink() {
    // A full turn takes 1060: the caret is lit at 100, dark at 700 and lit again at 1100.
    const bool isLit = std::fmod(Clock::now() - blinkStart_, 2 * blinkTime) < blinkTime;
    caret_->isVisible = isLit && isEditable && hasFocus() && !editor_.hasSelection();
}

std::string TextFieldObject::shownText(std::size_t end) const {
    if (!style_.isSecure)
        return text().substr(0, end);
    std::string dots;
    for (std::size_t position = 0; position < end; position = editor_.after(position))
        dots += dot;
    return dots;
}

double TextFieldObject::offsetOf(std::size_t position) const {
    return label_->font().width(shownText(position));
}

std::size_t TextFieldObject::positionAt(Point content) const {
    // Measures the text itself and not the label, which may be showing the placeholder.
    const std::size_t index = label_->font().indexAt(shownText(text().size()), line_->contentToLocal(content).x);
    if (!style_.isSecure)
        return index;
    std::size_t position = 0;
    // The index counts bytes of dots, and a dot has three in UTF-8. Index 6 means two dots, so the
    // position is after the second character, however many bytes those two take.
    for (std::size_t dots = index / dot.size(); dots > 0; --dots)
        position = editor_.after(position);
    return position;
}

Handle<TextFieldObject> native::newTextField(Size size, TextFieldStyle style) {
    return display::make<TextFieldObject>(size, std::move(style));
}

} // namespace platform
