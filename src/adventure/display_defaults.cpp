/*
 * Applies the branch's display defaults to objects handed in. The settings are looked up at each
 * call, so a change of branch affects objects styled afterwards, not those already styled.
 */
#include "adventure/display_defaults.hpp"

#include "adventure/callbacks.hpp"
#include "platform/base/log.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"

namespace adventure::displayDefaults {
namespace {

constexpr std::string_view knownNames[] = {"background", "fillColor", "strokeColor", "anchorX", "anchorY"};

const Json& configured() {
    return json::at(Config_GetValue("game"), "displayDefaults");
}

// Empty when the name is missing or its value is no colour, which lets callers keep what the
// object already has.
std::optional<Colour> colourNamed(std::string_view name) {
    return Colour::fromJson(json::at(configured(), name));
}

} // namespace

Visual install() {
    for (const auto& [name, value] : json::members(configured())) {
        if (std::ranges::count(knownNames, name) == 0)
            logInfo("the display default {} has no effect here", name);
    }
    const auto background = colourNamed("background");
    if (!background)
        return nullptr;
    const ShapeHandle backdrop = display::newRect(display::contentCentre(), display::contentSize());
    backdrop->fill = *background;
    // Sent behind its siblings, since it fills the whole content area and would otherwise cover
    // them.
    backdrop->toBack();
    return backdrop;
}

void applyColours(const Visual& object) {
    // Objects that cannot be painted, such as plain groups, are left unchanged.
    const auto painted = object.as<PaintedObject>();
    if (!painted)
        return;
    if (const auto fill = colourNamed("fillColor"); fill && (object.as<ShapeObject>() || object.as<TextObject>()))
        painted->fill = *fill;
    painted->stroke = colourNamed("strokeColor").value_or(painted->stroke);
}

// The two anchors are independent: with only "anchorX" set, the object keeps its own anchorY.
void applyAnchor(const Visual& object) {
    object->anchorX = json::get(configured(), "anchorX", object->anchorX);
    object->anchorY = json::get(configured(), "anchorY", object->anchorY);
}

} // namespace adventure::displayDefaults
