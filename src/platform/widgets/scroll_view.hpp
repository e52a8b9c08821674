#pragma once

#include "platform/widgets/control.hpp"

namespace platform {

/// A window on something taller, moved by dragging, flicking and the wheel. Base of the table view and the web view.
class ScrollView : public Control {
public:
    /// How far the content's top lies above the view's.
    double scrollPosition() const { return position_; }
    void scrollTo(double position);
    /// Takes over a touch from a control inside, once it has become a vertical drag. True when it did.
    static bool takeOver(const DisplayObject& control, const TouchEvent& touch);

protected:
    ScrollView(Size size, Colour background);

    /// Has its origin at the top left of what scrolls.
    const GroupHandle& content() const { return content_; }
    void setContentHeight(double height);
    void setBackground(Colour colour) { background_->fill = colour; }

    virtual void onScrolled() {}
    /// A touch at a point of the content that has not become a drag. It is `Cancelled` when it does.
    virtual void onContentTouch(TouchPhase, Point) {}

private:
    bool touch(const TouchEvent& event);
    void beginDrag(const TouchEvent& event);
    void glide(double delta);
    void wheel(Point at, double notches);

    Handle<PaintedObject> background_;
    GroupHandle content_;
    Visual thumb_;
    double contentHeight_ = 0;
    double position_ = 0;
    /// While dragging: the place in the content that the finger holds.
    std::optional<double> grip_;
    double positionLastFrame_ = 0;
    double velocity_ = 0;
};

} // namespace platform
