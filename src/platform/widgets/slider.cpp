/*
 * Lets a finger pick a whole number from 0 to 100 by moving a knob along a track. `setValue`
 * places the knob and the filled part and stays silent; `choose` turns a finger's place into a
 * value and reports a change to the owner. `touch` stands between them and first settles whether
 * the finger is sliding or scrolling a list.
 */
#include "platform/widgets/slider.hpp"

#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/theme.hpp"

namespace platform {
namespace {

constexpr double trackHeight = 4;
constexpr double knobDiameter = 14;
constexpr double slideSlack = 4;

} // namespace

SliderObject::SliderObject(SliderOptions options)
    : Control({options.width, options.height}, options.id), onChange_(std::move(options.onChange)) {
    theme::addPlate(*this, {travel() + trackHeight, trackHeight}, trackHeight / 2, theme::line);
    filled_ = theme::addPlate(*this, {}, trackHeight / 2, theme::accent);
    filled_->anchorX = 0;
    filled_->x = -(travel() + trackHeight) / 2;
    knob_ = theme::addKnob(*this, knobDiameter);
    setValue(options.value);
    handleTouches([this](const TouchEvent& event) { touch(event); });
}

double SliderObject::travel() const {
    // At least 1, because `choose` divides by it.
    return std::max(width() - knobDiameter, 1.0);
}

void SliderObject::setValue(double value) {
    value_ = std::clamp(std::round(value), 0.0, 100.0);
    // Width 114 gives a travel of 100: value 25 puts the knob at -25, and the filled part runs
    // from -52 to -23, its round end centred under the knob.
    const double offset = travel() * value_ / 100;
    filled_->setSize({offset + trackHeight, trackHeight});
    knob_->x = offset - travel() / 2;
}

void SliderObject::touch(const TouchEvent& event) {
    // In a list, the value waits until it is plain that the finger does not mean to scroll.
    if (event.phase == TouchPhase::Began)
        isSliding_ = !ScrollView::around(*this);
    const Point moved = event.position() - event.start();
    // Going 6 across and 3 down is a slide, 6 across and 7 down is not yet. Lifting the finger
    // counts too, so a plain tap in a list sets the value.
    isSliding_ |= event.phase == TouchPhase::Ended || std::abs(moved.x) > std::max(slideSlack, std::abs(moved.y));
    // Once sliding, the scroll view is no longer asked, so the touch stays with the slider even if
    // it drifts up or down.
    const bool isLost = event.phase == TouchPhase::Cancelled || (!isSliding_ && ScrollView::takeOver(*this, event));
    knob_->setScale(isLost || event.isOver() ? 1 : 1.15);
    if (isSliding_ && !isLost)
        choose(event.position());
}

void SliderObject::choose(Point content) {
    const double before = value_;
    setValue((contentToLocal(content).x / travel() + 0.5) * 100);
    // Compared after rounding, so small moves within one whole number are not reported.
    if (value_ != before && onChange_)
        onChange_(value_);
}

Handle<SliderObject> widget::newSlider(SliderOptions options) {
    return display::make<SliderObject>(std::move(options));
}

} // namespace platform
