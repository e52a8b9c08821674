#pragma once

#include "platform/widgets/control.hpp"

namespace platform {

struct SliderOptions {
    std::string id;
    double width = 200;
    double height = 20;
    double value = 0;
    /// Hears each new value that the player chooses.
    std::function<void(double value)> onChange;
};

/// Chooses a whole number from 0 to 100.
class SliderObject : public Control {
public:
    explicit SliderObject(SliderOptions options = {});

    double value() const { return value_; }
    void setValue(double value);

private:
    void touch(const TouchEvent& event);
    void choose(Point content);
    double travel() const;

    double value_ = 0;
    std::function<void(double)> onChange_;
    Visual filled_;
    Visual knob_;
    bool isSliding_ = false;
};

namespace widget {

Handle<SliderObject> newSlider(SliderOptions options);

} // namespace widget
} // namespace platform
