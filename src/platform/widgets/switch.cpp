/*
 * Draws a two-state control and turns a completed tap into a change of state. The off plate is
 * always there; a second group, lit_, holds the on look, and its alpha shows the state, while the
 * on/off style also has a knob that slides. A touch goes through touch to press, which settles the
 * other radio switches, calls setOn and then reports the result to onPress.
 */
#include "platform/widgets/switch.hpp"

#include "platform/time/transition.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/theme.hpp"

namespace platform {
namespace {

Size sizeOf(const SwitchOptions& options) {
    // With a height of 20 and no width, an on/off switch is 34 by 20 and a radio switch 20 by 20.
    return {options.width.value_or(options.height * (options.style == SwitchStyle::OnOff ? 1.7 : 1)), options.height};
}

} // namespace

// The base is built before options_, so sizeOf and the id read the options before they are moved
// from.
SwitchObject::SwitchObject(SwitchOptions options) : Control(sizeOf(options), options.id), options_(std::move(options)) {
    const double margin = height() * 0.12;
    const Size body{width() - margin, height() - margin};
    const double radius = body.height / 2;
    theme::addPlate(*this, body, radius, theme::ink, theme::muted.withAlpha(0.55));
    const auto lit = add<GroupObject>();
    if (options_.style == SwitchStyle::OnOff) {
        theme::addPlate(*lit, body, radius, theme::accent, theme::accent);
        knob_ = theme::addKnob(*this, body.height * 0.74);
        knob_->x = knobX();
    } else {
        theme::addPlate(*lit, body, radius, theme::ink, theme::accent)->strokeWidth = 1.25;
        theme::addPlate(*lit, {radius * 1.1, radius * 1.1}, radius * 0.55, theme::accent);
    }
    lit_ = lit;
    lit_->alpha = isOn() ? 1 : 0;
    handleTouches([this](const TouchEvent& event) { touch(event); });
}

double SwitchObject::knobX() const {
    // Measured from the control's centre: a 34 by 20 switch has its knob at 7 when on and at -7
    // when off.
    return (width() - height()) / (isOn() ? 2 : -2);
}

void SwitchObject::setOn(bool on) {
    // The new state is stored before anything moves, because knobX below reads it to find where
    // the knob must go.
    if (std::exchange(options_.isOn, on) == on)
        return;
    transition::cancel(lit_);
    transition::to(lit_, {.time = theme::motionTime, .alpha = on ? 1 : 0});
    // Only the on/off style makes a knob.
    if (knob_) {
        transition::cancel(knob_);
        transition::to(knob_, {.time = theme::motionTime, .x = knobX(), .easing = easing::outQuad});
    }
}

void SwitchObject::touch(const TouchEvent& event) {
    // A touch that the scroll view takes over is no press, and neither is one lifted outside the
    // switch.
    if (!ScrollView::takeOver(*this, event) && event.phase == TouchPhase::Ended && isUnder(event.position()))
        press();
}

void SwitchObject::press() {
    const bool isRadio = options_.style == SwitchStyle::Radio;
    if (isRadio) {
        // A radio group is simply the radio switches with the same parent, so separate groups need
        // separate parents.
        for (const Visual& sibling : parent()->children()) {
            const auto other = sibling.as<SwitchObject>();
            if (other && other != handle() && other->options_.style == SwitchStyle::Radio)
                other->setOn(false);
        }
    }
    // Pressing a radio switch that is already on leaves it on, and onPress still hears it.
    setOn(isRadio || !isOn());
    if (options_.onPress)
        options_.onPress(isOn());
}

Handle<SwitchObject> widget::newSwitch(SwitchOptions options) {
    return display::make<SwitchObject>(std::move(options));
}

} // namespace platform
