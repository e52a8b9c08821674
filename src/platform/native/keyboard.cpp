/*
 * Decides which text field gets the keys and the typed text. `target` picks it among the fields
 * enrolled in `fields_`, and both kinds of input give it the focus before they reach it, so typing
 * alone can begin an edit. The frame listener takes the focus from a field that is no longer
 * shown, and keeps the window's text input on just while there is a target.
 */
#include "platform/native/keyboard.hpp"

#include "platform/display/stage.hpp"
#include "platform/host/desktop.hpp"
#include "platform/native/alert.hpp"

namespace platform {
namespace {

bool isOnScreen(const TextFieldObject& field) {
    return field.isShown() && field.contentBounds().overlaps(display::contentBounds());
}

// Whether a key is meant for a field that has not been given the focus.
bool startsTyping(const KeyEvent& key, const TextFieldObject& field) {
    // Keys that type have names of one character. Delete and enter count only when the field holds
    // text; otherwise they go on to the game.
    const bool actsOnText = key.keyName == "deleteBack" || key.keyName == "enter";
    return key.keyName.size() == 1 || (actsOnText && !field.text().empty());
}

} // namespace

Keyboard::Keyboard() {
    scope_.listen<FrameEvent>([this](const FrameEvent&) { update(); });
    scope_.listen<KeyInterceptEvent>([this](const KeyInterceptEvent& event) { return pressKey(event.key); });
    scope_.listen<TextInputEvent>([this](const TextInputEvent& event) {
        if (const Field field = target()) {
            setFocus(field);
            field->type(event.text);
        }
    });
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, which outlives a listener that destroys the field.
void Keyboard::setFocus(Field field) {
    if (field == focus_)
        return;
    // The focus is cleared before the end is announced, so a listener that asks finds none and may
    // set another.
    if (const Field former = std::exchange(focus_, nullptr))
        former->announce(InputPhase::Ended);
    // A listener to the end may have put the focus elsewhere.
    if (field && !focus_) {
        focus_ = field;
        field->announce(InputPhase::Began);
    }
}

Keyboard::Field Keyboard::target() {
    if (native::openAlert())
        return nullptr;
    // A focused field stays the target while it is shown, even after it has moved off the screen.
    if (focus_ && focus_->isShown())
        return focus_;
    const auto fields = editableFields();
    return fields.empty() ? nullptr : fields.front();
}

std::vector<Keyboard::Field> Keyboard::editableFields() {
    std::vector<Field> found;
    fields_.visit([&](const Entry& entry) {
        if (entry.field->isEditable && isOnScreen(*entry.field))
            found.push_back(entry.field->handle().as<TextFieldObject>());
    });
    return found;
}

bool Keyboard::pressKey(const KeyEvent& key) {
    // Controllers and a device's back key do not type.
    if (key.phase != KeyPhase::Down || !key.descriptor.empty() || key.keyName == "back")
        return false;
    const Field field = target();
    // Only a focused field gets past this with escape or tab, since `startsTyping` turns both
    // down.
    if (!field || (field != focus_ && !startsTyping(key, *field)))
        return false;
    setFocus(field);
    if (key.keyName == "escape")
        setFocus(nullptr);
    else if (key.keyName == "tab")
        focusNext(key.isShiftDown);
    else
        field->pressKey(key);
    return true;
}

void Keyboard::focusNext(bool backwards) {
    auto fields = editableFields();
    // Reversing the list lets the same step to the next field serve both directions.
    if (backwards)
        std::ranges::reverse(fields);
    // Past the last field it starts again at the first. If the focused field is not in the list,
    // the focus stays where it is.
    if (const auto current = std::ranges::find(fields, focus_); current != fields.end())
        setFocus(std::next(current) == fields.end() ? fields.front() : *std::next(current));
}

void Keyboard::update() {
    if (focus_ && focus_->isShown())
        focus_->blink();
    else
        setFocus(nullptr);
    // Compared with the present state first, so that the window is told of changes and not of
    // every frame.
    if (const bool wanted{target()}; wanted != window::isTextInputActive())
        wanted ? window::startTextInput() : window::stopTextInput();
}

void native::setKeyboardFocus(const Handle<TextFieldObject>& field) {
    Keyboard::get().setFocus(field);
}

} // namespace platform
