#pragma once

#include "platform/display/group.hpp"

namespace platform {

/// The content area and the root of the display tree.
class Stage : public Current<Stage> {
public:
    /// The content area is fixed from the display's size in pixels at start-up.
    explicit Stage(Size pixels);
    ~Stage();

    const Size startPixels;
    const Size content;
    /// Holds the stage and, above it, the native layer.
    const GroupHandle root;
    const GroupHandle stage;
    const GroupHandle nativeLayer;
};

namespace display {

/// The group on which every new object lands.
const GroupHandle& stage();
/// Above the stage and never in a capture: alerts, pop-ups and the busy indicator.
const GroupHandle& nativeLayer();

/// The content area has its origin at the top left: 569 by 320 units at 16:9, 480 by 360 at 4:3.
Size contentSize();
Point contentCentre();
Bounds contentBounds();
/// The display's size in pixels at start-up, and the content units that one of those pixels covers.
Size pixelSize();
double contentScale();
/// "@4x", "@2x" or empty: the picture variants that suit the display.
std::string_view imageSuffix();

/// Makes a display object on top of the stage.
template <class T, class... Args>
Handle<T> make(Args&&... args) {
    return stage()->add<T>(std::forward<Args>(args)...);
}

GroupHandle newGroup();
Handle<ContainerObject> newContainer(Size size);

} // namespace display
} // namespace platform
