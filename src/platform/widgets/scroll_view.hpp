#pragma once

#include "platform/widgets/control.hpp"

namespace platform {

/// A window on something taller, moved by dragging, flicking and the wheel.
class ScrollView : public Control {
public:
    explicit ScrollView(Size size = {}, Colour background = colours::clear);

    /// How far the content's top lies above the view's.
    double scrollPosition() const { return position_; }
    void scrollTo(double position);
    /// The nearest scroll view that holds an object and has more than it can show.
    static Handle<ScrollView> around(const DisplayObject& object);
    /// Takes over a touch from a control inside, once it has become a vertical drag. True when it did.
    static bool takeOver(const DisplayObject& control, const TouchEvent& touch);

    /// Has its origin at the top left of what scrolls.
    const GroupHandle& content() const { return content_; }
    void setContentHeight(double height);

protected:
    virtual void onScrolled() {}
    /// A touch at a point of the content that has not become a drag. It is `Cancelled` when it does.
    virtual void onContentTouch(TouchPhase, Point) {}

private:
    void touch(const TouchEvent& event);
    void beginDrag(const TouchEvent& event);
    void glide(double delta);
    void wheel(Point at, double notches);

    GroupHandle content_;
    Visual thumb_;
    double contentHeight_ = 0;
    double position_ = 0;
    /// While dragging: the place in the content that the finger holds.
    std::optional<double> grip_;
    double positionLastFrame_ = 0;
    double velocity_ = 0; ///< Units a millisecond.
};

} // namespace platform
