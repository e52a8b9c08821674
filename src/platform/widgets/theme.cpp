/*
 * Makes the small pieces from which widgets are drawn and adds each to the group it is given.
 * Rectangles and knobs are built from addPlate, and apart from addScrim the functions return a
 * handle for further changes.
 */
#include "platform/widgets/theme.hpp"

namespace platform::theme {

ShapeHandle addPlate(GroupObject& group, Size size, double radius, Paint fill, Colour outline) {
    auto plate = group.add<ShapeObject>(size, radius);
    plate->fill = std::move(fill);
    plate->stroke = outline;
    // A fully transparent outline gets no width at all.
    plate->strokeWidth = outline.alpha > 0 ? hairline : 0;
    return plate;
}

ShapeHandle addRect(GroupObject& group, const Bounds& bounds, Colour fill) {
    auto rect = addPlate(group, bounds.size(), 0, fill);
    // A shape is placed by its centre: bounds from (0, 0) to (100, 40) put it at (50, 20).
    rect->setPosition(bounds.centre());
    return rect;
}

TextHandle addText(GroupObject& group, const TextOptions& options, Colour colour) {
    auto text = group.add<TextObject>(options);
    text->fill = colour;
    return text;
}

GroupHandle addKnob(GroupObject& group, double diameter) {
    auto knob = group.add<GroupObject>();
    // The shadow goes in first, 1.5 wider than the knob and 0.6 lower, so a knob of 20 has a
    // shadow of 21.5.
    addPlate(*knob, {diameter + 1.5, diameter + 1.5}, diameter / 2 + 0.75, colours::black.withAlpha(0.35))->y = 0.6;
    addPlate(*knob, {diameter, diameter}, diameter / 2, Gradient{cream, rgb(0xd5c9ab)});
    return knob;
}

void addScrim(GroupObject& group) {
    addRect(group, display::contentBounds(), scrim)->isHitTestable = true;
    group.isHitTestable = true;
    group.onTouch.add([](const TouchEvent&) { return true; });
    group.onTap.add([](const TapEvent&) { return true; });
}

} // namespace platform::theme
