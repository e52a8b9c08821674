#pragma once

#include "adventure/script.hpp"

namespace adventure::test {

/// The overlays and the primary scene, in the order in which an element is looked for.
std::vector<Scene*> scenesFromTheTop();
/// A point of the screen at which a touch gets through to the element, near its centre if possible.
std::optional<Point> reachablePointOn(const Element& target);

} // namespace adventure::test
