/*
 * Builds the text, button, input and web controls of a scene from their configured look. Each
 * constructor creates the platform object and hands it to postInit, and later calls reach that
 * object again through getVisual with a cast to its kind. Callbacks capture the element's address,
 * so an element must stay in place while its object can still send events. Input and web events go
 * on to the scene's script under the listener name from the look.
 */
#include "adventure/elements/controls.hpp"

#include "adventure/content.hpp"
#include "adventure/elements/look.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/scene_script.hpp"
#include "platform/display/image.hpp"
#include "platform/native/text_field.hpp"
#include "platform/native/web_view.hpp"
#include "platform/widgets/button.hpp"

namespace adventure {
namespace {

// Counted in update calls, not in time, so the real length of a long press depends on the frame
// rate.
constexpr int longPressFrames = 25;

std::string labelTextOf(const Json& look) {
    // The text may be given per platform. The "desktop" entry is used only on a desktop and only
    // if present; otherwise "default" applies.
    const Json* text = &json::at(look, "text");
    if (text->is_object())
        text = &json::at(*text, System_IsDesktop() && text->contains("desktop") ? "desktop" : "default");
    // A number is shown as written, 5 as "5", and is not looked up as a translation key.
    return text->is_number() ? json::dump(*text) : Language_Translate(json::as<std::string>(*text).value_or(""));
}

// A picture for the current language wins.
std::optional<FilePath> buttonFile(const std::string& folder, const Json& name) {
    // A name that is missing or not a text gives no file. The forced suffix is added first, so
    // that the search for a translated copy looks for the very file that would be shown.
    const auto file = json::as<std::string>(name);
    if (!file)
        return std::nullopt;
    return FilePath{content::localisedPicture(folder + content::imageFileName(*file))};
}

} // namespace

Label::Label(const ElementSource& source) : Element(Type::Label, source) {
    postInit(display::newText({
        .text = labelTextOf(look()),
        .width = json::get(look(), "width", 0.0),
        .height = json::get(look(), "height", 0.0),
        .font = fontOf(look()),
        .fontSize = fontSizeOf(look()),
        .align = textAlignNamed(json::get(look(), "align", "left")),
        .embossed = json::get(look(), "embossed", false),
    }));
}

// The argument is translated here, unlike in Button::setLabel, which takes the finished text.
void Label::setText(const std::string& text) {
    if (const auto label = getVisual().as<TextObject>())
        label->setText(Language_Translate(text));
}

std::string Label::getText() const {
    return getVisual().as<TextObject>()->text();
}

Button::Button(const ElementSource& source) : Element(Type::Button, source) {
    const auto defaultFile = buttonFile(folder(), json::at(look(), "default"));
    // An explicit size wins, then the measured default picture, already in its localised form.
    // Without either, width and height are read one by one, each falling back to 0.
    auto size = sizeOf(look());
    if (!size && defaultFile)
        size = measurePicture(defaultFile->name);
    postInit(widget::newButton({
        .id = getName(),
        .width = size ? size->width : json::get(look(), "width", 0.0),
        .height = size ? size->height : json::get(look(), "height", 0.0),
        .defaultFile = defaultFile,
        .overFile = buttonFile(folder(), json::at(look(), "over")),
        .label = labelTextOf(look()),
        .textOnly = json::get(look(), "textOnly", false),
        .labelAlign = textAlignNamed(json::get(look(), "labelAlign", json::get(look(), "align", "center"))),
        .labelColor = colourOf(json::at(look(), "labelColor", "default")),
        .labelOverColor = colourOf(json::at(look(), "labelColor", "over")),
        .font = fontOf(look()),
        .fontSize = fontSizeOf(look()),
        .onEvent = [this](const TouchEvent& touch) { onTouch(touch); },
    }));
}

// heldFrames_ holds a number only while a touch is being held. It is cleared before press runs, so
// update no longer counts when the press is handled.
void Button::onTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began)
        heldFrames_ = 0;
    if (touch.isOver())
        heldFrames_.reset();
    if (touch.phase == TouchPhase::Ended)
        press();
}

void Button::update(const FrameEvent&) {
    // The count starts at 0 and must exceed 25, so the 26th update after the touch began triggers
    // the long press. Clearing it first makes that happen once per hold.
    if (heldFrames_ && ++*heldFrames_ > longPressFrames) {
        heldFrames_.reset();
        longPress();
    }
}

void Button::setLabel(const std::string& text) {
    if (const auto button = getVisual().as<ButtonObject>())
        button->setLabel(text);
}

std::string Button::getText() const {
    const auto button = getVisual().as<ButtonObject>();
    return button ? button->getLabel() : "";
}

// Both faces exist from the start and lie in one group; toggling only changes which of them is
// visible.
ToggleButton::ToggleButton(const ElementSource& source)
    : Element(Type::ToggleButton, source), checked_(newFace("open")), unchecked_(newFace("closed")) {
    const GroupHandle group = display::newGroup();
    group->insert(checked_);
    group->insert(unchecked_);
    group->onTouch.add([this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Ended) {
            // The state changes before press, so whatever the press sets off already sees the new
            // one.
            setChecked(!isChecked());
            press();
        }
        return true;
    });
    // Hides the "open" face, as both would otherwise show at first.
    uncheck();
    postInit(group);
}

// A face without a picture file becomes a plain shape made from the element's data.
Visual ToggleButton::newFace(const std::string& key) const {
    const auto file = json::get<std::string>(look(), key);
    if (!file)
        return newPlainShape(getData());
    auto size = sizeOf(getData());
    // With no configured size, both faces take that of the "closed" picture, so the control does
    // not change size when toggled. If no "closed" name is given, the face's own file is measured.
    if (!size)
        size = display::imageContentSize({folder() + json::get(look(), "closed", *file)});
    return display::newImageRect({folder() + *file}, size.value_or(Size{}));
}

void ToggleButton::setChecked(bool checked) {
    checked_->isVisible = checked;
    unchecked_->isVisible = !checked;
}

// The type is a parameter so that TextBox can share this construction. The placeholder is
// translated, but the initial text is used as it stands.
TextField::TextField(Type type, const ElementSource& source) : Element(type, source) {
    TextFieldStyle style{
        .font = fontOf(look()),
        .fontSize = fontSizeOf(look(), 0),
        .textColour = colourOf(json::at(look(), "textColour")),
        .hasBackground = json::get(look(), "hasBackground", true),
        .placeholder = Language_Translate(json::get(look(), "placeholder", "")),
    };
    const auto input = native::newTextField(sizeOf(look()).value_or(Size{}), std::move(style));
    input->setText(json::get(look(), "text", ""));
    if (const auto listener = json::get<std::string>(look(), "listener")) {
        // Added after the initial text is set, so that setting does not reach the script as user
        // input. The script is looked up at each event, and without one the event is dropped.
        input->onUserInput.add([this, listener](const UserInputEvent& event) {
            if (SceneScript* script = scene().getScript())
                script->onUserInput(*listener, event);
        });
    }
    postInit(input);
}

void TextField::setText(const std::string& text) {
    if (const auto input = getVisual().as<TextFieldObject>())
        input->setText(text);
}

std::string TextField::getText() const {
    const auto input = getVisual().as<TextFieldObject>();
    return input ? input->text() : "";
}

TextBox::TextBox(const ElementSource& source) : TextField(Type::TextBox, source) {
    // The base constructor has already created the field, so it can be adjusted here. A text box
    // is read-only unless the look says otherwise.
    getVisual().as<TextFieldObject>()->isEditable = json::get(look(), "isEditable", false);
}

WebView::WebView(const ElementSource& source) : Element(Type::WebView, source) {
    const auto view = native::newWebView(sizeOf(look()).value_or(Size{}));
    postInit(view);
    // Keeps the view invisible until its first Loaded event. Set after postInit, so it replaces
    // whatever alpha was there.
    view->alpha = 0;
    view->onUrlRequest.add([this](const UrlRequestEvent& event) {
        if (event.type == UrlRequestEvent::Type::Loaded)
            getVisual()->alpha = 1;
        // Requests of every type are passed on, not just the finished load, provided that both a
        // listener name and a script exist.
        const auto listener = json::get<std::string>(look(), "listener");
        if (SceneScript* script = scene().getScript(); script && listener)
            script->onUrlRequest(*listener, event);
    });
    // Requested last, when the handler is in place, so no event of the first page is missed.
    // Without a "url" the view stays hidden until something else loads a page.
    if (const auto url = json::get<std::string>(look(), "url"))
        view->request(*url);
}

} // namespace adventure
