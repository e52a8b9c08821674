/*
 * Gives a widget an undrawn child that catches its touches, and uses the input focus to follow
 * each touch from its beginning.
 */
#include "platform/widgets/control.hpp"

#include "platform/input/input.hpp"

namespace platform {
namespace {

constexpr double smallestTouchSide = 24;

// Widens each side on its own: 100 by 10 becomes 100 by 24. The hit test and `isUnder` share it,
// so an edge where a touch can begin also counts as on the control when the finger lifts.
Bounds touchBounds(Size size) {
    return Bounds::around({}, {std::max(size.width, smallestTouchSide), std::max(size.height, smallestTouchSide)});
}

/// Is touched but not drawn.
class TouchArea : public DisplayObject {
public:
    explicit TouchArea(Size size = {}) : bounds_(touchBounds(size)) {}

    bool isHitAt(Point local) const override { return bounds_.contains(local); }

private:
    Bounds bounds_;
};

} // namespace

Control::Control(Size size, std::string identifier) : id(std::move(identifier)), size_(size) {
    add<TouchArea>(size);
    onTap.add([](const TapEvent&) { return true; });
}

bool Control::isUnder(Point content) const {
    return touchBounds(size_).contains(contentToLocal(content));
}

void Control::handleTouches(std::function<void(const TouchEvent&)> handler) {
    onTouch.add([this, handler = std::move(handler)](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Began)
            input::takeFocus(handle(), touch);
        // False for a finger that slid in from elsewhere, and once a scroll view has taken the
        // focus over.
        if (input::hasFocus(handle(), touch))
            handler(touch);
        return true;
    });
}

} // namespace platform
