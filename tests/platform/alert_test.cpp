/*
 * Checks that native alerts queue up, take touches and keys before the game does, and stay usable
 * with long texts or a busy indicator. The fixture keeps two lists: the answers that alerts gave,
 * and the events that got through to the game. Buttons are found by walking the native layer, so
 * tests can tap them where they really stand.
 */
#include "platform/native/activity_indicator.hpp"
#include "platform/native/text_field.hpp"
#include "platform/widgets/button.hpp"
#include "support/platform_test.hpp"

namespace platform::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Goes depth first and does not look inside a button, so the buttons come in the order of the
// children: at(0) is the alert's first button.
void collectButtons(const Visual& object, std::vector<Bounds>& found) {
    if (object.as<ButtonObject>()) {
        found.push_back(object->contentBounds());
    } else if (const GroupObject* group = object->asGroup()) {
        for (const Visual& child : group->children())
            collectButtons(child, found);
    }
}

std::vector<Bounds> buttonsOnScreen() {
    std::vector<Bounds> found;
    collectButtons(display::nativeLayer(), found);
    return found;
}

class Alerts : public PlatformTest {
protected:
    void SetUp() override {
        boot();
        scope.listen<KeyEvent>([this](const KeyEvent& key) { reachedGame.push_back(key.keyName); });
        scope.listen<TouchEvent>([this](const TouchEvent&) { reachedGame.emplace_back("touch"); });
        scope.listen<TapEvent>([this](const TapEvent&) { reachedGame.emplace_back("tap"); });
    }

    Task show(Alert alert) {
        return native::showAlert(std::move(alert), [this](const AlertEvent& event) {
            // Index 0 is kept for a cancelled alert; buttons count from 1.
            EXPECT_EQ(event.action == AlertEvent::Action::Cancelled, event.index == 0);
            answers.push_back(event.index);
        });
    }

    std::vector<int> answers;
    std::vector<std::string> reachedGame;
};

TEST_F(Alerts, ComeOneAtATimeAndKeepEverythingFromTheGame) {
    show({"First", "Erase?", {"No", "Yes"}});
    // Cancelled while still waiting in the queue, this alert must neither appear nor answer.
    show({"Withdrawn"}).cancel();
    show({"Last"});
    pilot->tap({5, 5});
    pilot->key("z");
    // The alert has two buttons, so a third cannot be chosen and the alert stays up.
    EXPECT_FALSE(pilot->answer(3));
    EXPECT_EQ(pilot->alert().value().title, "First");

    // The second button answers 2, and the next alert is up at once.
    pilot->tap(buttonsOnScreen().at(1).centre());
    EXPECT_EQ(pilot->alert().value().title, "Last");
    EXPECT_TRUE(pilot->answer(1));
    EXPECT_FALSE(pilot->answer(1));
    EXPECT_THAT(answers, ElementsAre(2, 1));
    EXPECT_THAT(reachedGame, IsEmpty());
    pilot->tap({5, 5});
    // With no alert left, a single tap reaches the game as two touch events and a tap.
    EXPECT_THAT(reachedGame, ElementsAre("touch", "touch", "tap"));
}

TEST_F(Alerts, AreAnsweredWithKeysThatReachNothingElse) {
    const auto field = native::newTextField({100, 20});
    // The focused field would receive the keys if an alert let them through.
    native::setKeyboardFocus(field);
    field->onUserInput.add([](const UserInputEvent&) { ADD_FAILURE(); });
    const std::vector<std::string> choice{"No", "Yes"};
    // Escape presses a lone button but cancels a choice. Three times right stops at the second
    // button, while three tabs come round to the first. The second enter comes after the answer,
    // and must neither answer again nor reach the game.
    const struct {
        std::vector<std::string> buttons;
        std::vector<std::string> keys;
        int answer;
    } cases[] = {
        {{"OK"}, {"enter"}, 1},
        {{"OK"}, {"escape"}, 1},
        {choice, {"escape"}, 0},
        {choice, {"enter", "enter"}, 1},
        {choice, {"right", "right", "right", "space"}, 2},
        {choice, {"tab", "tab", "tab", "enter"}, 1},
    };
    for (const auto& [buttons, keys, answer] : cases) {
        show({.buttons = buttons});
        for (const std::string& key : keys)
            pilot->key(key);
        // Takes the answers out, so each case starts with an empty list.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(answer)) << ::testing::PrintToString(keys);
    }
    EXPECT_THAT(reachedGame, IsEmpty());
}

TEST_F(Alerts, KeepTheirButtonsOnTheScreenHoweverLongTheTexts) {
    std::string message;
    for (int i = 0; i < 60; ++i)
        message += "Sämtliche Spielstände werden gelöscht. ";
    show({"Spielstand unwiderruflich zurücksetzen?", message, {"Nein, lieber alles so lassen", "Ja, alles löschen"}});
    pilot->wait(300);
    const auto buttons = buttonsOnScreen();
    ASSERT_EQ(buttons.size(), 2);
    // Wide labels stack the buttons, the first wholly above the second, and the lower one must
    // still end above the bottom of the screen.
    EXPECT_LT(buttons[0].yMax, buttons[1].yMin);
    EXPECT_LT(buttons[1].yMax, display::contentSize().height);
}

TEST_F(Alerts, StayAboveTheBusyIndicatorWhichHoldsBackTouches) {
    show({"Saved"});
    native::setActivityIndicator(true);
    // Switched on twice but off once below: the indicator is a state, not a count.
    native::setActivityIndicator(true);
    pilot->tap(buttonsOnScreen().at(0).centre());
    pilot->tap({5, 5});
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_THAT(reachedGame, IsEmpty());
    native::setActivityIndicator(false);
    pilot->down({5, 5});
    EXPECT_THAT(reachedGame, ElementsAre("touch"));
}

} // namespace
} // namespace platform::test
