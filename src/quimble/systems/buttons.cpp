/*
 * Turns key, axis and mouse events into states that move at most one step per update. The event
 * handlers only record phases, axis values and the mouse position. Each update then asks nextState
 * about every tracked button, stores a change and dispatches it as a runtime event. Queries read
 * the stored states, so what they see depends on update being called once a frame.
 */
#include "quimble/systems/buttons.hpp"

#include "platform/base/strings.hpp"
#include "quimble/systems/maths.hpp"
#include "quimble/systems/utils.hpp"

#include <cmath>

namespace quimble {
namespace {

using namespace platform;

int controllerOf(const std::string& descriptor) {
    // "Joystick 2" is cut to "2" and gives controller 2. A descriptor that leaves no number, such
    // as a keyboard's, gives 1.
    const auto number = strings::toNumber(strings::replaceAll(descriptor, "Joystick ", ""));
    return json::as<int>(number.value_or(1)).value_or(1);
}

} // namespace

// A key that stays down goes from no state or Released to JustPressed, then to Pressed, and then
// gives nothing. After Pressed, a key that stays up goes through JustReleased to Released in the
// same way. Without a reported phase there is no change.
std::optional<ButtonState> ButtonTrack::nextState() const {
    using enum ButtonState;
    if (phase == KeyPhase::Down) {
        if (!state || state == Released)
            return JustPressed;
        if (state == JustPressed)
            return Pressed;
    } else if (phase == KeyPhase::Up) {
        if (!state || state == Pressed)
            return JustReleased;
        if (state == JustReleased)
            return Released;
    }
    return std::nullopt;
}

Input::Input() : Service("input") {
    scope_.listen<KeyEvent>([this](const KeyEvent& event) { key(event); });
    scope_.listen<AxisEvent>([this](const AxisEvent& event) { axis(event); });
}

void Input::registerButton(const std::string& button, const std::vector<std::string>& keys) {
    // Keys are appended, so registering a button again adds to its earlier keys.
    std::ranges::copy(keys, std::back_inserter(namedButtons_[button]));
}

std::vector<std::string> Input::getActionFromKey(const std::string& key) const {
    std::vector<std::string> actions;
    for (const auto& [button, keys] : namedButtons_) {
        if (Utils::tableContains(keys, key))
            actions.push_back(button);
    }
    // With "space" bound to both "jump" and "fire", the two names come back and "space" itself is
    // no longer tracked as an action. Bound to neither, it comes back as "space".
    return actions.empty() ? std::vector{key} : actions;
}

void Input::key(const KeyEvent& event) {
    setKeyPhase(event.keyName, event.phase, controllerOf(event.descriptor));
}

void Input::axis(const AxisEvent& event) {
    setAxisValue(event.axis, event.normalizedValue, controllerOf(event.descriptor));
}

void Input::update(double) {
    for (const auto& [controller, actions] : controllers_) {
        for (const auto& [action, button] : actions) {
            // The change is written to an entry that already exists, so storing it inserts nothing
            // into the maps being walked.
            if (const auto next = button.nextState())
                setButtonState(action, *next, controller);
        }
    }
}

// Records the phase alone; the state follows in update. When several events arrive between two
// updates, the last phase is the one that counts.
void Input::setKeyPhase(const std::string& key, KeyPhase phase, int controller) {
    for (const std::string& action : getActionFromKey(key))
        controllers_[controller][action].phase = phase;
}

std::optional<KeyPhase> Input::getKeyPhase(std::string_view action, int controller) const {
    return track(action, controller).phase;
}

void Input::setButtonState(const std::string& action, ButtonState state, int controller) {
    // Stored before the dispatch, so that a listener that polls the button sees the new state.
    controllers_[controller][action].state = state;
    runtime::dispatch(InputEvent{state, action, controller});
}

std::optional<ButtonState> Input::getButtonState(std::string_view action, int controller) const {
    return track(action, controller).state;
}

double Input::getAxisValue(int axis, int controller) const {
    // The key is the controller and then the axis. An axis that has reported nothing reads as 0,
    // its resting value.
    const auto found = axes_.find({controller, axis});
    return found == axes_.end() ? 0 : found->second;
}

double Input::getAxisDistance(int axisX, int axisY, int controller) const {
    return std::hypot(getAxisValue(axisX, controller), getAxisValue(axisY, controller));
}

std::optional<double> Input::getAxisAngle(int axisX, int axisY, int controller) const {
    const Point stick{getAxisValue(axisX, controller), getAxisValue(axisY, controller)};
    if (stick.x == 0 || stick.y == 0)
        return std::nullopt;
    return Maths::normaliseAngle(Maths::angleBetweenVectors({}, stick)) + 180;
}

ButtonTrack Input::track(std::string_view action, int controller) const {
    // Looks up without inserting. An unknown controller or action gives an empty track, which
    // equals no ButtonState, so every question about it is answered with false.
    const auto found = controllers_.find(controller);
    return found == controllers_.end() ? ButtonTrack{} : lookUp(found->second, action).value_or(ButtonTrack{});
}

Mouse::Mouse() : Service("mouse") {
    // All three buttons get a phase and a state here because the getters dereference both
    // unchecked. Up with Released is also a resting pair, so the first update dispatches nothing.
    for (const Button button : {Button::Primary, Button::Secondary, Button::Middle})
        buttons_[button] = {KeyPhase::Up, ButtonState::Released};
    scope_.listen<MouseEvent>([this](const MouseEvent& event) { mouse(event); });
}

void Mouse::mouse(const MouseEvent& event) {
    const auto phase = [](bool isDown) { return isDown ? KeyPhase::Down : KeyPhase::Up; };
    setPosition({event.x, event.y});
    setButtonPhase(Button::Primary, phase(event.isPrimaryButtonDown));
    setButtonPhase(Button::Secondary, phase(event.isSecondaryButtonDown));
    setButtonPhase(Button::Middle, phase(event.isMiddleButtonDown));
}

void Mouse::update(double) {
    for (const auto& [button, track] : buttons_) {
        if (const auto next = track.nextState())
            setButtonState(button, *next);
    }
}

void Mouse::setButtonState(Button button, ButtonState state) {
    buttons_[button].state = state;
    // The position is the latest one reported when update runs, which may differ from where the
    // button went down.
    runtime::dispatch(MouseButtonEvent{state, button, position_.x, position_.y});
}

} // namespace quimble
