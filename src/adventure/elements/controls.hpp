#pragma once

#include "adventure/elements/element.hpp"

namespace adventure {

class Label : public Element {
public:
    Label() = default;
    explicit Label(const ElementSource& source);

    /// A language key, or the text itself.
    void setText(const std::string& text);
    std::string getText() const override;
};

/// A push button, which can also be held for a long press.
class Button : public Element {
public:
    Button() = default;
    explicit Button(const ElementSource& source);

    /// The text itself, not a language key.
    void setLabel(const std::string& text);
    std::string getText() const override;
    void update(const FrameEvent&) override;

private:
    void onTouch(const TouchEvent& touch);

    std::optional<int> heldFrames_;
};

/// Two pictures, of which a press shows the other.
class ToggleButton : public Element {
public:
    ToggleButton() = default;
    explicit ToggleButton(const ElementSource& source);

    void check() { setChecked(true); }
    void uncheck() { setChecked(false); }
    void setChecked(bool checked);
    bool isChecked() const { return checked_ && checked_->isVisible; }

private:
    Visual newFace(const std::string& key) const;

    Visual checked_;
    Visual unchecked_;
};

/// One line that the player types.
class TextField : public Element {
public:
    TextField() = default;
    explicit TextField(const ElementSource& source) : TextField(Type::TextField, source) {}

    void setText(const std::string& text);
    std::string getText() const override;

protected:
    TextField(Type type, const ElementSource& source);
};

/// A text field that may be read-only.
class TextBox : public TextField {
public:
    TextBox() = default;
    explicit TextBox(const ElementSource& source);
};

/// A page, invisible until it has loaded.
class WebView : public Element {
public:
    WebView() = default;
    explicit WebView(const ElementSource& source);
};

} // namespace adventure
