/*
 * Shifts a tall group behind a fixed window and draws a thumb for the place. Every movement, by
 * drag, glide, wheel or call, ends in `scrollTo`, which keeps the position in range and the thumb
 * in step. A drag begins in `touch`, or in `takeOver` when the finger started on a control inside;
 * from then on `grip_` is set until the finger lifts. Frames measure the speed during the drag and
 * spend it afterwards as a glide.
 */
#include "platform/widgets/scroll_view.hpp"

#include "platform/input/input.hpp"
#include "platform/widgets/theme.hpp"

namespace platform {
namespace {

constexpr double dragSlack = 8;
/// A glide loses all but 1/e of its speed in this time, so it covers its first speed times this.
constexpr double glideTime = 220;
constexpr double restingSpeed = 0.005;
constexpr double wheelStep = 40;
constexpr double thumbWidth = 2.5;
constexpr double thumbInset = 3;
constexpr double shortestThumb = 14;

bool isVerticalDrag(const TouchEvent& touch) {
    return touch.phase == TouchPhase::Moved && std::abs(touch.y - touch.yStart) > dragSlack;
}

} // namespace

ScrollView::ScrollView(Size size, Colour background) : Control(size) {
    theme::addRect(*this, localBounds(), background);
    content_ = add<ContainerObject>(size)->add<GroupObject>();
    // The view is centred on its origin, so this puts the content's origin at the top left corner.
    content_->setPosition({-size.width / 2, -size.height / 2});
    thumb_ = theme::addPlate(*this, {}, thumbWidth / 2, theme::muted.withAlpha(0.6));
    thumb_->x = size.width / 2 - thumbInset;
    thumb_->isVisible = false;

    handleTouches([this](const TouchEvent& event) { touch(event); });
    own(runtime::signal<FrameEvent>().add([this](const FrameEvent& frame) { glide(frame.delta); }));
    own(runtime::signal<MouseEvent>().add([this](const MouseEvent& mouse) {
        if (mouse.scrollY != 0)
            wheel({mouse.x, mouse.y}, mouse.scrollY);
    }));
}

void ScrollView::setContentHeight(double height) {
    contentHeight_ = height;
    scrollTo(position_);
}

void ScrollView::scrollTo(double position) {
    const double range = std::max(contentHeight_ - height(), 0.0);
    position_ = std::clamp(position, 0.0, range);
    // The position was clamped, so an end is reached and a glide must stop there.
    if (position_ != position)
        velocity_ = 0;
    content_->y = -height() / 2 - position_;
    thumb_->isVisible = range > 0;
    if (range > 0) {
        const double track = height() - 2 * thumbInset;
        // View 200 high, content 400: the track is 194 and the thumb 97. At position 0 its centre
        // lies at -48.5, at 100 in the middle.
        const double length = std::max(track * height() / contentHeight_, shortestThumb);
        thumb_->setSize({thumbWidth, length});
        thumb_->y = (track - length) * (position_ / range - 0.5);
    }
    onScrolled();
}

Handle<ScrollView> ScrollView::around(const DisplayObject& object) {
    // Starts at the parent, so an object is never its own answer. Views whose content fits are
    // passed over, and a drag in a short inner list moves the outer one.
    for (GroupHandle group = object.parent(); group; group = group->parent()) {
        if (auto view = group.as<ScrollView>(); view && view->contentHeight_ > view->height())
            return view;
    }
    return nullptr;
}

bool ScrollView::takeOver(const DisplayObject& control, const TouchEvent& touch) {
    const auto view = isVerticalDrag(touch) ? around(control) : nullptr;
    if (!view)
        return false;
    input::takeFocus(view, touch);
    view->beginDrag(touch);
    return true;
}

void ScrollView::beginDrag(const TouchEvent& event) {
    // Finger at 20 with position 50 holds place 70; moved up to 5, it scrolls to 65. The finger's
    // present point is used, not where it began, so the content does not jump by the slack.
    grip_ = contentToLocal(event.position()).y + position_;
    positionLastFrame_ = position_;
    velocity_ = 0;
}

void ScrollView::touch(const TouchEvent& event) {
    const Point inContent = content_->contentToLocal(event.position());
    if (event.phase == TouchPhase::Began && velocity_ != 0) {
        // A finger that stops a glide chooses nothing.
        beginDrag(event);
    } else if (grip_) {
        scrollTo(*grip_ - contentToLocal(event.position()).y);
        if (event.isOver())
            grip_.reset();
    } else if (isVerticalDrag(event)) {
        beginDrag(event);
        onContentTouch(TouchPhase::Cancelled, inContent);
    } else {
        onContentTouch(event.phase, inContent);
    }
}

void ScrollView::glide(double delta) {
    if (grip_ && delta > 0) {
        // Averages the last frame's speed with the earlier value, which smooths jitter and lets
        // the speed fade when the finger rests before lifting.
        velocity_ = std::lerp(velocity_, (position_ - positionLastFrame_) / delta, 0.5);
        positionLastFrame_ = position_;
    } else if (std::abs(velocity_) < restingSpeed) {
        velocity_ = 0;
    } else {
        const double before = velocity_;
        // The speed lost times `glideTime` is the exact distance under this decay, so the glide
        // does not depend on the frame length. The new speed is stored before `scrollTo`, which
        // may set it to 0 at an end.
        velocity_ *= std::exp(-delta / glideTime);
        scrollTo(position_ + (before - velocity_) * glideTime);
    }
}

void ScrollView::wheel(Point at, double notches) {
    const Visual top = input::pathAt(at).front();
    // Every view hears the wheel; only the nearest scrollable one around the topmost object
    // answers.
    if (!grip_ && around(*top) == handle()) {
        velocity_ = 0;
        scrollTo(position_ + notches * wheelStep);
    }
}

} // namespace platform
