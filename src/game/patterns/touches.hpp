#pragma once

#include "adventure/elements/element.hpp"
#include "game/prelude.hpp"

// For `onElementTouch`. An element that is handled through these gets no press of its own.
namespace game {

/// Too faint to see, but still found by fingers and dropped items.
constexpr double invisibleAlpha = 0.01;

/// Shows the element, or fades it to that.
void showTouchable(Element& element, bool seen);

enum class Grip { None, Taken, Moved, Released };

/// Holds the finger for an element from the touch's beginning to its end, and tells where in between it is.
Grip grip(Element& element, const TouchEvent& touch);

/// A button whose picture shows only while it is held. True when it has just been let go.
bool clickInvisibleButton(Element& button, const TouchEvent& touch);

} // namespace game
