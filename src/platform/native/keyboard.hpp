#pragma once

#include "platform/native/text_field.hpp"

namespace platform {

/// Knows which text field has the focus, and gives it the keys and the typed text.
class Keyboard : public Current<Keyboard> {
public:
    using Field = Handle<TextFieldObject>;

    Keyboard();

    /// Makes a field known for as long as the task runs.
    Task enrol(TextFieldObject& field) { return fields_.add({{}, &field}); }
    const Field& focus() const { return focus_; }
    void setFocus(Field field);
    /// Where typing would go: the focused field, else the first visible one that can be edited. None under an alert.
    Field target();

private:
    struct Entry : TaskState {
        TextFieldObject* field = nullptr;
    };

    std::vector<Field> editableFields();
    bool pressKey(const KeyEvent& key);
    void focusNext(bool backwards);
    void update();

    TaskList<Entry> fields_;
    Field focus_;
    Scope scope_;
};

} // namespace platform
