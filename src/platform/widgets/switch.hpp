#pragma once

#include "platform/widgets/control.hpp"

namespace platform {

enum class SwitchStyle { OnOff, Radio };

struct SwitchOptions {
    std::string id;
    SwitchStyle style = SwitchStyle::OnOff;
    bool isOn = false;
    /// An on/off switch is wider than this, in proportion, unless it is given a width.
    double height = 20;
    std::optional<double> width;
    /// Hears every press, with the state that the press left.
    std::function<void(bool isOn)> onPress;
};

/// A press turns an on/off switch over. It turns a radio switch on, and the other radio switches of its group off.
class SwitchObject : public Control {
public:
    explicit SwitchObject(SwitchOptions options = {});

    bool isOn() const { return options_.isOn; }
    /// Tells nobody and leaves the other switches alone.
    void setOn(bool on);

private:
    void touch(const TouchEvent& event);
    void press();
    double knobX() const;

    SwitchOptions options_;
    Visual lit_;
    Visual knob_;
};

namespace widget {

Handle<SwitchObject> newSwitch(SwitchOptions options);

} // namespace widget
} // namespace platform
