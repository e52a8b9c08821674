/*
 * Derives the content area once, from the pixel size at start-up, and builds a root group with two
 * children: the stage, then the native layer above it. The free functions answer from the current
 * `Stage`, so one has to exist before they are called.
 */
#include "platform/display/stage.hpp"

#include <cmath>

namespace platform {
namespace {

// The smallest area of the display's shape that holds 480 by 320 units.
Size contentAreaFor(Size pixels) {
    const double aspect = pixels.width / pixels.height;
    if (aspect > 1.5)
        return {std::ceil(320 * pixels.width / pixels.height), 320};
    return {480, std::ceil(480 * pixels.height / pixels.width)};
}

} // namespace

Stage::Stage(Size pixels)
    : startPixels(pixels), content(contentAreaFor(pixels)), root(std::make_shared<GroupObject>()),
      stage(root->add<GroupObject>()), nativeLayer(root->add<GroupObject>()) {}

Stage::~Stage() {
    root->removeSelf();
}

namespace display {

const GroupHandle& stage() {
    return Stage::get().stage;
}

const GroupHandle& nativeLayer() {
    return Stage::get().nativeLayer;
}

Size contentSize() {
    return Stage::get().content;
}

Point contentCentre() {
    return contentBounds().centre();
}

Bounds contentBounds() {
    return {0, 0, contentSize().width, contentSize().height};
}

Size pixelSize() {
    return Stage::get().startPixels;
}

double contentScale() {
    // Rounding up the longer side makes its ratio slightly too large, so the smaller one is exact:
    // at 1920 by 1080, 569/1920 is 0.2964 but 320/1080 is 0.2963. `imageSuffix` then sees 3.375
    // pixels per unit and picks "@4x".
    return std::min(contentSize().width / pixelSize().width, contentSize().height / pixelSize().height);
}

std::string_view imageSuffix() {
    const double pixelsPerUnit = 1 / contentScale();
    if (pixelsPerUnit >= 3)
        return "@4x";
    return pixelsPerUnit >= 1.5 ? "@2x" : "";
}

GroupHandle newGroup() {
    return make<GroupObject>();
}

Handle<ContainerObject> newContainer(Size size) {
    return make<ContainerObject>(size);
}

} // namespace display
} // namespace platform
