#pragma once

#include "platform/input/events.hpp"
#include "quimble/service.hpp"

// Keys, controllers and the mouse as states that can be polled once a frame.
namespace quimble {

using platform::KeyPhase;

enum class ButtonState { JustPressed, Pressed, JustReleased, Released };

/// The phase that an event last reported of a button, and the state that it has reached.
struct ButtonTrack {
    std::optional<KeyPhase> phase;
    std::optional<ButtonState> state;

    /// The state that the next update brings, when it brings a change.
    std::optional<ButtonState> nextState() const;
};

/// The questions asked of anything that has `getButtonState`.
template <class Buttons>
struct ButtonQueries {
    bool isButtonInState(const auto& button, ButtonState state, auto... controller) const {
        return static_cast<const Buttons&>(*this).getButtonState(button, controller...) == state;
    }
    bool isButtonPressed(const auto& button, auto... controller) const {
        return isButtonInState(button, ButtonState::Pressed, controller...);
    }
    bool isButtonReleased(const auto& button, auto... controller) const {
        return isButtonInState(button, ButtonState::Released, controller...);
    }
    bool wasButtonJustPressed(const auto& button, auto... controller) const {
        return isButtonInState(button, ButtonState::JustPressed, controller...);
    }
    bool wasButtonJustReleased(const auto& button, auto... controller) const {
        return isButtonInState(button, ButtonState::JustReleased, controller...);
    }
};

/// The runtime event for a change of an action's state.
struct InputEvent {
    ButtonState phase;
    std::string button;
    int index; ///< The controller, from 1.
};

/// An action is a named button or, for a key that is bound to none, the key itself. The keyboard is controller 1.
class Input : public Service, public ButtonQueries<Input> {
public:
    Input();

    void registerButton(const std::string& button, const std::vector<std::string>& keys);
    std::vector<std::string> getActionFromKey(const std::string& key) const;

    void key(const platform::KeyEvent& event);
    void axis(const platform::AxisEvent& event);
    void update(double dt) override;

    void setKeyPhase(const std::string& key, KeyPhase phase, int controller = 1);
    std::optional<KeyPhase> getKeyPhase(std::string_view action, int controller = 1) const;
    void setButtonState(const std::string& action, ButtonState state, int controller = 1);
    std::optional<ButtonState> getButtonState(std::string_view action, int controller = 1) const;

    void setAxisValue(int axis, double value, int controller = 1) { axes_[{controller, axis}] = value; }
    double getAxisValue(int axis, int controller = 1) const;
    double getAxisDistance(int axisX, int axisY, int controller = 1) const;
    /// The stick's bearing, clockwise from straight up; nothing while either axis is exactly 0.
    std::optional<double> getAxisAngle(int axisX, int axisY, int controller = 1) const;

private:
    ButtonTrack track(std::string_view action, int controller) const;

    Named<std::vector<std::string>> namedButtons_;
    std::map<int, Named<ButtonTrack>> controllers_;
    std::map<std::pair<int, int>, double> axes_;
    platform::Scope scope_;
};

enum class MouseButton { Primary, Secondary, Middle };

/// The runtime event for a change of a mouse button's state.
struct MouseButtonEvent {
    ButtonState phase;
    MouseButton button;
    double x;
    double y;
};

class Mouse : public Service, public ButtonQueries<Mouse> {
public:
    using Button = MouseButton;
    using ButtonPhase = KeyPhase;

    Mouse();

    void mouse(const platform::MouseEvent& event);
    void update(double dt) override;

    void setButtonPhase(Button button, ButtonPhase phase) { buttons_[button].phase = phase; }
    ButtonPhase getButtonPhase(Button button) const { return *buttons_.at(button).phase; }
    void setButtonState(Button button, ButtonState state);
    ButtonState getButtonState(Button button) const { return *buttons_.at(button).state; }

    void setPosition(platform::Point position) { position_ = position; }
    platform::Point getPosition() const { return position_; }
    double getX() const { return position_.x; }
    double getY() const { return position_.y; }

private:
    std::map<Button, ButtonTrack> buttons_;
    platform::Point position_;
    platform::Scope scope_;
};

} // namespace quimble
