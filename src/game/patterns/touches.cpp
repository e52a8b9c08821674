/*
 * Follows a finger on an element by input focus: grip takes it at the beginning and gives it up at
 * the end, and clickInvisibleButton shows the button's picture in between.
 */
#include "game/patterns/touches.hpp"

#include "platform/input/input.hpp"

namespace game {

void showTouchable(Element& element, bool seen) {
    element.getVisual()->alpha = seen ? 1 : invisibleAlpha;
}

Grip grip(Element& element, const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) {
        input::takeFocus(element.getVisual(), touch);
        return Grip::Taken;
    }
    // A finger that came down elsewhere has no focus here and is ignored.
    if (!input::hasFocus(element.getVisual(), touch))
        return Grip::None;
    if (!touch.isOver())
        return Grip::Moved;
    input::releaseFocus(touch);
    return Grip::Released;
}

bool clickInvisibleButton(Element& button, const TouchEvent& touch) {
    const Grip now = grip(button, touch);
    if (now == Grip::Taken || now == Grip::Released)
        showTouchable(button, now == Grip::Taken);
    return now == Grip::Released;
}

} // namespace game
