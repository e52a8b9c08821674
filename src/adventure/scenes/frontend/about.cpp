/*
 * Holds four front-end screens and the table that maps scene names to their scripts. Each screen
 * routes presses by element name and gives onBack a target. Credits loops a scrolling group, while
 * Signup tracks typing and sending so that one form goes out at a time.
 */
#include "adventure/elements/controls.hpp"
#include "adventure/managers/signup/callbacks.hpp"
#include "adventure/scenes/frontend/links.hpp"
#include "adventure/scenes/frontend/screen.hpp"
#include "adventure/scenes/frontend/scripts.hpp"
#include "platform/native/text_field.hpp"

namespace adventure::frontend {
namespace {

/// A screen that is there at once, without fading in.
class PlainScreen : public Screen {
public:
    // Screen::onActivate is left out on purpose of the class, so anything added there does not
    // reach the screens derived from this one.
    void onActivate() override { hidePrimaryOnlyElements(); }
};

class Credits : public Screen {
public:
    Credits() { Audio_StopAllSoundAreas(); }

    void onLoad() override { element("back").getVisual()->toBack(); }

    void onActivate() override {
        Screen::onActivate();
        const Element& roll = element("creditsGroup");
        // Without scrollData the credits stand still. With it, a missing delay counts as 0 and a
        // missing time as 50000.
        if (const Value pace = roll.field("scrollData")) {
            after(pace["delay"].valueOr(0.0), [this, group = roll.getVisual(), time = pace["time"].valueOr(50'000.0)] {
                scroll(group, group->y, time);
            });
        }
    }

    void onElementPress(Element& pressed) override {
        if (pressed.is("previous"))
            onBack();
    }

private:
    void onBack() override { open("mainMenu"); }

    void scroll(const Visual& group, double start, double time) {
        group->y = start;
        // With a start of 200 and a height of 1000 the group moves from 200 to -1100. On
        // completion scroll calls itself with the same start, and the loop ends with the scene
        // because the transition does.
        animate(group, {.time = time, .y = -group->contentHeight() - start / 2, .onComplete = [=, this] {
                            scroll(group, start, time);
                        }});
    }
};

class OtherGames : public PlainScreen {
public:
    void onElementPress(Element& pressed) override {
        if (pressed.is("currentGames"))
            leaveForOtherGames();
        else if (pressed.is("futureGames"))
            open("signup");
        else if (pressed.is("previous"))
            onBack();
    }

private:
    void onBack() override { open("mainMenu"); }
};

class Newsletter : public PlainScreen {
public:
    void onElementPress(Element& pressed) override {
        // Here "previous" leaves the screen, while "back" only takes the keyboard focus away.
        if (pressed.is("previous"))
            onBack();
        else if (pressed.is("back"))
            native::setKeyboardFocus(nullptr);
    }

private:
    void onBack() override { open("options"); }
};

class Signup : public PlainScreen {
public:
    void onActivate() override {
        PlainScreen::onActivate();
        // A layout without signup fields has nothing to listen to, and front() must not be called
        // on an empty list.
        if (fields().empty())
            return;
        // Only the first field is listened to, so typing in another one neither sets isTyping_ nor
        // submits by itself.
        if (const auto first = fields().front()->getVisual().as<TextFieldObject>())
            scope.keep(first->onUserInput.add([this](const UserInputEvent& input) { onInput(input); }));
    }

    void onElementPress(Element& pressed) override {
        if (pressed.is("submit"))
            doSignUp();
        else if (pressed.is("previous"))
            open(homeScreen());
        else if (pressed.is("back"))
            native::setKeyboardFocus(nullptr);
        else
            followLink(pressed);
    }

private:
    ElementList fields() const { return scene.getElementsWithProperty("isSignupField", true); }

    void onBack() override {
        // Going back is ignored while the first field is being typed in.
        if (!isTyping_)
            open("mainMenu");
    }

    void onInput(const UserInputEvent& input) {
        isTyping_ = input.phase == InputPhase::Began || input.phase == InputPhase::Editing;
        // Input that ends with some text submits the form; ending with an empty field does
        // nothing.
        if (!isTyping_ && !input.text.empty())
            doSignUp();
    }

    void doSignUp() {
        isTyping_ = false;
        // Pressing "submit" also ends the input, and the two must not sign up twice.
        if (std::exchange(isSending_, true))
            return;
        SignupFields texts;
        for (const Element* field : fields()) {
            // Empty fields are left out, and the others are keyed by element name.
            if (!field->getText().empty())
                texts[field->getName()] = field->getText();
        }
        Signup_Submit(texts, [this](const SignupResult& result) { onReply(result); });
    }

    void onReply(const SignupResult& result) {
        // Cleared on failure too, so that the form can be sent again. The texts are then still in
        // their fields, since only a success empties them.
        isSending_ = false;
        if (result.isError)
            return;
        for (Element* field : fields())
            field->as<TextField>().setText("");
        const std::string key = "FrontEnd_Newsletter_SignupCompleteAlert_";
        inform(key + "Title", key + "Message", key + "OK");
    }

    bool isTyping_ = false;
    bool isSending_ = false;
};

} // namespace

ScriptTable aboutScripts() {
    return {
        {"credits", script<Credits>()},
        {"otherGames", script<OtherGames>()},
        {"newsletter", script<Newsletter>()},
        {"signup", script<Signup>()},
    };
}

} // namespace adventure::frontend
