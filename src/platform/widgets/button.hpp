#pragma once

#include "platform/display/text.hpp"
#include "platform/widgets/control.hpp"

namespace platform {

struct ButtonOptions {
    std::string id;
    /// A side that is 0 comes from the default picture, or else from the label.
    double width = 0;
    double height = 0;
    /// Without a picture the button is a plate in the theme's colours, unless it is `textOnly`.
    std::optional<FilePath> defaultFile;
    std::optional<FilePath> overFile;
    std::string label;
    bool textOnly = false;
    TextAlign labelAlign = TextAlign::Center;
    /// The theme's when left out, as is the font.
    std::optional<Colour> labelColor;
    std::optional<Colour> labelOverColor;
    std::string font;
    double fontSize = 13;
    /// Hears every phase of a touch that began on the button. One that is let go away from it is `Cancelled`.
    std::function<void(const TouchEvent&)> onEvent;
};

/// A push button that changes its picture and its label's colour while it is held.
class ButtonObject : public Control {
public:
    explicit ButtonObject(ButtonOptions options = {});

    void setLabel(const std::string& label);
    const std::string& getLabel() const { return options_.label; }

private:
    void touch(TouchEvent event);
    void addFaces();
    void showHeld(bool held);

    ButtonOptions options_;
    Visual defaultFace_;
    Visual overFace_;
    Handle<TextObject> label_;
};

namespace widget {

Handle<ButtonObject> newButton(ButtonOptions options);

} // namespace widget
} // namespace platform
