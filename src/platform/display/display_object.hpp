#pragma once

#include "platform/base/geometry.hpp"
#include "platform/base/scope.hpp"
#include "platform/display/handle.hpp"
#include "platform/display/paint.hpp"

namespace platform {

class Canvas;
class DisplayObject;
class GroupObject;
class Mask;

using Visual = Handle<DisplayObject>;
using GroupHandle = Handle<GroupObject>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of a finger, in content coordinates.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    int id = 0;
    /// The object whose listener is running; null for the runtime event that follows a touch nobody took.
    Visual target;

    Point position() const { return {x, y}; }
    Point start() const { return {xStart, yStart}; }
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Follows a touch that ended where it began.
struct TapEvent {
    double x = 0;
    double y = 0;
    int numTaps = 1;
    Visual target;
};

/// A node of the display tree. Alpha and transforms multiply down the tree. Reach one through a `Handle`.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0; ///< Degrees, clockwise.
    double alpha = 1;
    /// The point of the object that stands at its position, as shares of its size. Groups have none.
    double anchorX = 0.5;
    double anchorY = 0.5;
    bool isVisible = true;
    /// Takes touches even while it is hidden or fully transparent.
    bool isHitTestable = false;
    /// Whatever the object belongs to, for the code that made it; only ever compared.
    const void* owner = nullptr;
    std::optional<Effect> effect;

    /// Centred on the object's own origin, one unit a pixel, then moved and scaled by the fields below.
    std::shared_ptr<const Mask> mask;
    double maskX = 0;
    double maskY = 0;
    double maskScaleX = 1;
    double maskScaleY = 1;

    /// A listener returns true to take the event. Listeners end with the object.
    Signal<TouchEvent> onTouch;
    Signal<TapEvent> onTap;

    Point position() const { return {x, y}; }
    void setPosition(Point to);
    void translate(Point by) { setPosition(position() + by); }
    void setScale(double scale) { xScale = yScale = scale; }

    /// The size before scale and rotation.
    double width() const { return localBounds().width(); }
    double height() const { return localBounds().height(); }
    /// Resizes whatever has a size of its own; a group has none.
    virtual void setSize(Size) {}

    /// The box around the object on the screen, with its parents' transforms applied.
    Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }
    Point localToContent(Point local) const { return toContent().apply(local); }
    Point contentToLocal(Point content) const;
    /// Visible and not fully transparent, and so are all its parents.
    bool isShown() const;

    Visual handle() { return Visual(shared_from_this()); }
    GroupHandle parent() const;
    void toFront();
    void toBack();

    /// Takes the object and all it holds off the display for good, and ends their listeners, transitions and tasks.
    void removeSelf();
    bool isRemoved() const { return removed_; }
    /// Gives the object a task that ends when it is removed.
    Task own(Task task);
    Scope& transitions() { return transitions_; }

    /// The extent in the object's own coordinates, in which whatever has a size is centred on the origin.
    virtual Bounds localBounds() const { return {}; }
    /// From the object's own coordinates to its parent's.
    Transform toParent() const;
    Transform toContent() const;
    /// Whether a finger at a point of its own coordinates is on the object.
    virtual bool isHitAt(Point local) const { return localBounds().contains(local); }
    /// Adds the object's own picture, in its own coordinates, to a frame.
    virtual void draw(Canvas&) const {}
    virtual GroupObject* asGroup() { return nullptr; }

protected:
    virtual bool isAnchored() const { return true; }
    virtual void onRemoved() {}

private:
    friend class GroupObject;

    GroupObject* parent_ = nullptr;
    bool removed_ = false;
    Scope transitions_;
    Scope tasks_;
};

/// A display object that has a fill and an outline. A picture's fill tints it.
class PaintedObject : public DisplayObject {
public:
    Paint fill = colours::white;
    Colour stroke = colours::white;
    double strokeWidth = 0;
};

} // namespace platform
