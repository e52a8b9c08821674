/*
 * Types, drags and taps at text fields and checks their text, their events and what the game still
 * hears. The fixture has one field and records its phases, as well as each key press that the
 * field lets through. Keys go through the input router, while typed text is dispatched as an event
 * of its own, as the two arrive separately. The last test types through the pilot, which has to
 * find a field by itself.
 */
#include "platform/base/strings.hpp"
#include "platform/display/capture.hpp"
#include "platform/host/desktop.hpp"
#include "platform/input/input.hpp"
#include "platform/native/text_field.hpp"
#include "support/platform_test.hpp"

namespace platform::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum InputPhase;

class TextField : public PlatformTest {
protected:
    void SetUp() override {
        boot();
        field = make(100);
        field->onUserInput.add([this](const UserInputEvent& event) { phases.push_back(event.phase); });
        scope.listen<KeyEvent>([this](const KeyEvent& key) {
            if (key.phase == KeyPhase::Down)
                reachedGame.push_back(key.keyName);
        });
    }

    /// From x 100 to 300.
    static Handle<TextFieldObject> make(double y) {
        auto made = native::newTextField({200, 24}, {.fontSize = 12, .hasBackground = false});
        made->setPosition({200, y});
        return made;
    }

    /// Keys between blanks, as "ctrl+shift+left". One that starts with "=" is typed text.
    void press(const std::string& keys) {
        // "ctrl+shift+left" becomes the key "left" with both modifiers. Ctrl has to come first, as
        // it is looked for only at the start. Typed text cannot hold a blank, since that is where
        // the keys are split.
        for (const std::string& key : strings::split(keys, " ")) {
            if (key.starts_with('=')) {
                runtime::dispatch(TextInputEvent{key.substr(1)});
                continue;
            }
            for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up}) {
                InputRouter::get().key({.keyName = strings::split(key, "+").back(),
                                        .phase = phase,
                                        .isShiftDown = key.find("shift+") != std::string::npos,
                                        .isCtrlDown = key.starts_with("ctrl+")});
            }
        }
    }

    Handle<TextFieldObject> field;
    std::vector<InputPhase> phases;
    std::vector<std::string> reachedGame;
};

TEST_F(TextField, EditsWholeCharactersAndKeepsTheKeysFromTheGame) {
    native::setKeyboardFocus(field);
    // Each case starts with the caret at the end. Ctrl with an arrow goes to the edge of a word,
    // so "e" lands right after "Tür". With "ße" selected, a plain left goes to the start of the
    // selection and no further, which puts the "-" before "ß". A pasted line end becomes a single
    // blank.
    const std::pair<const char*, const char*> cases[] = {
        {"deleteBack deleteBack", "Tür grö"},
        {"home deleteBack right deleteForward =o", "Tor größe"},
        {"left left left =€ end deleteForward", "Tür gr€öße"},
        {"ctrl+deleteBack", "Tür "},
        {"home ctrl+right =e", "Türe größe"},
        {"ctrl+shift+left ctrl+x home ctrl+v", "größeTür "},
        {"shift+left shift+left left =-", "Tür grö-ße"},
        {"ctrl+a ctrl+c end ctrl+v", "Tür größeTür größe"},
        {"shift+home =a\r\nb", "a b"},
    };
    for (const auto& [keys, expected] : cases) {
        field->setText("Tür größe");
        press(keys);
        EXPECT_EQ(field->text(), expected) << keys;
    }
    EXPECT_THAT(reachedGame, IsEmpty());
}

TEST_F(TextField, TakesTheFocusWhenTypedAtAndLosesItWhenHiddenOrRemoved) {
    // Without focus, editing keys go to the game, but a key that types a character gives the field
    // the focus. The second deleteBack finds the field empty and so causes no Editing.
    press("deleteBack left 7 =7 deleteBack deleteBack enter");
    EXPECT_THAT(phases, ElementsAre(Began, Editing, Editing, Submitted));
    EXPECT_THAT(reachedGame, ElementsAre("deleteBack", "left"));
    // The window learns of a change of focus with the next frame.
    pilot->frames(1);
    EXPECT_TRUE(window::isTextInputActive());

    field->isVisible = false;
    // The hidden field gets neither of these: the key goes to the game and the text is lost.
    press("8 =8");
    pilot->frames(1);
    EXPECT_EQ(phases.back(), Ended);
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(window::isTextInputActive());

    const auto leaving = make(200);
    // The field removes itself inside its own listener. The enter that caused it is still kept
    // from the game, and the escape after it gets through.
    leaving->onUserInput.add([&](const UserInputEvent& event) {
        if (event.phase == Submitted)
            leaving->removeSelf();
    });
    press("=1 enter escape");
    EXPECT_THAT(reachedGame, ElementsAre("deleteBack", "left", "8", "escape"));
}

TEST_F(TextField, IsSelectedByDraggingAndSlidesToKeepTheCaretInView) {
    // The same font and size as the field's, so that widths measured here give the places of its
    // letters.
    const Font font(Font::system, 12);
    field->setText("grün und blau");
    // Selects just "und", which the typed text then replaces.
    pilot->drag({100 + font.width("grün "), 100}, {100 + font.width("grün und"), 100});
    press("=&");
    EXPECT_EQ(field->text(), "grün & blau");

    field->setText(std::string(100, 'm'));
    // The text is much wider than the field and has slid to show its end. Had it not, this tap
    // would land among the letters and more of them would follow the "!".
    pilot->tap({298, 100});
    press("=!");
    EXPECT_TRUE(field->text().ends_with("m!"));
}

TEST_F(TextField, GivesNothingAwayWhenSecureAndDoesNotChangeWhenReadOnly) {
    field->setStyle({.isSecure = true});
    // Three characters in four bytes: the dots must count characters, and must not tell wide
    // letters from narrow ones.
    field->setText("Tür");
    const Bitmap dots = display::render(field);
    field->setText("iii");
    EXPECT_TRUE(display::render(field) == dots);
    field->setText("iiii");
    EXPECT_FALSE(display::render(field) == dots);
    clipboard::setText("before");
    // Copying would reveal the secret, so the clipboard must keep its old text.
    press("ctrl+a ctrl+c");
    EXPECT_EQ(clipboard::text(), "before");

    field->setStyle({});
    field->isEditable = false;
    // Nothing here may alter the text, yet the cut still copies it.
    press("deleteBack =x ctrl+v ctrl+a ctrl+x");
    EXPECT_EQ(field->text(), "iiii");
    EXPECT_EQ(clipboard::text(), "iiii");
}

TEST_F(TextField, ThePilotTypesIntoTheFocusedFieldElseTheFirstVisible) {
    const auto second = make(150);
    const auto third = make(200);
    field->isVisible = false;
    second->setText("old");
    // No field has the focus and the first is hidden, so the second gets the text, which replaces
    // "old".
    EXPECT_TRUE(pilot->type("new"));
    // Tab moves the focus on to the third field. It keeps it when the first one, which comes
    // earlier, can be seen again.
    press("tab");
    field->isVisible = true;
    EXPECT_TRUE(pilot->type("other"));
    EXPECT_THAT((std::array{field->text(), second->text(), third->text()}), ElementsAre("", "new", "other"));

    third->removeSelf();
    // The focus went with the third field, so the first visible one takes it and is submitted.
    EXPECT_TRUE(pilot->submit());
    EXPECT_THAT(phases, ElementsAre(Began, Submitted));
    // A field under an invisible parent does not count as visible, even when it has the focus.
    display::stage()->alpha = 0;
    EXPECT_FALSE(pilot->type("lost"));
    EXPECT_FALSE(pilot->submit());
}

} // namespace
} // namespace platform::test
