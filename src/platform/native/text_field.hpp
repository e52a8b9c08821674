#pragma once

#include "platform/display/text.hpp"
#include "platform/input/events.hpp"
#include "platform/native/line_editor.hpp"
#include "platform/widgets/control.hpp"

namespace platform {

enum class InputPhase { Began, Editing, Submitted, Ended };

/// What the player did in a text field. A field keeps the focus when it is submitted.
struct UserInputEvent {
    InputPhase phase = InputPhase::Began;
    std::string text;
};

/// What is left out is the theme's.
struct TextFieldStyle {
    std::string font;
    /// 0 suits the field's height.
    double fontSize = 0;
    std::optional<Colour> textColour;
    /// Without one, the text starts at the field's very edge.
    bool hasBackground = true;
    std::string placeholder;
    /// Shows dots, and lets nothing be copied.
    bool isSecure = false;
};

/// One line of text that the player edits. It loses the keyboard focus when it is hidden or removed.
class TextFieldObject : public Control {
public:
    explicit TextFieldObject(Size size = {}, TextFieldStyle style = {});

    Signal<UserInputEvent> onUserInput;
    /// A field that is not can still be selected and copied from.
    bool isEditable = true;

    const std::string& text() const { return editor_.text(); }
    /// Sends no event.
    void setText(std::string_view text);
    /// So that the next typing replaces the text.
    void selectAll();
    const TextFieldStyle& style() const { return style_; }
    void setStyle(TextFieldStyle style);
    bool hasFocus() const;

private:
    friend class Keyboard;

    void onRemoved() override;
    void touch(const TouchEvent& event);
    void pressKey(const KeyEvent& key);
    void pressShortcut(const std::string& keyName);
    void moveCaret(const KeyEvent& key);
    void erase(std::size_t to);
    void type(std::string_view text);
    void announce(InputPhase phase);

    void build();
    void refresh();
    void blink();
    std::string shownText(std::size_t end) const;
    double offsetOf(std::size_t position) const;
    std::size_t positionAt(Point content) const;

    LineEditor editor_;
    TextFieldStyle style_;
    Handle<PaintedObject> plate_;
    GroupHandle window_;
    GroupHandle line_;
    Handle<PaintedObject> selection_;
    Handle<TextObject> label_;
    Handle<PaintedObject> caret_;
    double scroll_ = 0;
    double blinkStart_ = 0;
};

namespace native {

Handle<TextFieldObject> newTextField(Size size, TextFieldStyle style = {});
/// Null takes the focus away.
void setKeyboardFocus(const Handle<TextFieldObject>& field);

} // namespace native
} // namespace platform
