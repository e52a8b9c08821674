/*
 * Reads values from layout records and puts them on display objects. The reading functions resolve
 * languages first and names of colours and fonts next, and return nothing, or a fallback, when the
 * record has no usable value. The apply functions change only what a record mentions, so the same
 * code serves a complete visual and a keyframe with a single key.
 */
#include "adventure/elements/look.hpp"

#include "adventure/managers/colour/callbacks.hpp"
#include "adventure/managers/display/callbacks.hpp"
#include "adventure/managers/fonts/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"

namespace adventure {
namespace {

// A row here is enough for a key to work in layouts and keyframes alike. It must point to a double
// of DisplayObject, which is why visibility and stroke width are handled apart.
constexpr std::pair<std::string_view, double DisplayObject::*> numberProperties[] = {
    {"x", &DisplayObject::x},
    {"y", &DisplayObject::y},
    {"xScale", &DisplayObject::xScale},
    {"yScale", &DisplayObject::yScale},
    {"rotation", &DisplayObject::rotation},
    {"alpha", &DisplayObject::alpha},
    {"anchorX", &DisplayObject::anchorX},
    {"anchorY", &DisplayObject::anchorY},
    {"maskX", &DisplayObject::maskX},
    {"maskY", &DisplayObject::maskY},
    {"maskScaleX", &DisplayObject::maskScaleX},
    {"maskScaleY", &DisplayObject::maskScaleY},
};

Gradient::Direction directionNamed(std::string_view name) {
    using enum Gradient::Direction;
    // An unknown name gives Up.
    return name == "down" ? Down : name == "left" ? Left : name == "right" ? Right : Up;
}

} // namespace

const Json& inCurrentLanguage(const Json& value) {
    // Any object is taken for a record by language: with {"default": 10, "de": 14}, "de" gives 14
    // and a language without an entry gives 10. The result refers into the argument, which must
    // outlive it.
    if (!value.is_object())
        return value;
    const Json& own = json::at(value, Language_GetCurrent().value_or(""));
    return own.is_null() ? json::at(value, "default") : own;
}

std::optional<Colour> colourOf(const Json& value) {
    const auto name = json::as<std::string>(value);
    // Text is looked up only in the registry; an unknown name isn't then tried as components.
    return name ? Colour_GetColourFromName(*name) : Colour::fromJson(value);
}

std::string fontOf(const Json& look) {
    const auto name = json::as<std::string>(inCurrentLanguage(json::at(look, "font"))).value_or("");
    // The two system names pass through unchanged, and other names must be registered, or the
    // result is empty.
    return name == "systemFont" || name == "systemFontBold" ? name : Fonts_GetFont(name).value_or("");
}

double fontSizeOf(const Json& look, double fallback) {
    // "fontSize" wins as soon as the key exists. If its value is unusable, the fallback applies,
    // not "size".
    const Json& given = json::at(look, look.contains("fontSize") ? "fontSize" : "size");
    return json::as<double>(inCurrentLanguage(given)).value_or(fallback);
}

std::optional<Size> sizeOf(const Json& record) {
    const auto width = json::get<double>(record, "width");
    const auto height = json::get<double>(record, "height");
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

std::optional<Size> measurePicture(const std::string& path) {
    const auto size = display::imageContentSize({path});
    if (!size)
        return std::nullopt;
    // The same factor is used when a picture file is shown, so the measured size agrees with the
    // one on screen.
    const double factor = Display_GetForcedScaleMultipler();
    return Size{size->width * factor, size->height * factor};
}

Visual newPlainShape(const Json& record) {
    // Width and height together win over a radius. With only one of them, the radius decides, and
    // without that the result is null.
    if (const auto size = sizeOf(record))
        return display::newRoundedRect({}, *size, json::get(record, "cornerRadius", 0.0));
    const auto radius = json::get<double>(record, "radius");
    return radius ? display::newCircle({}, *radius) : nullptr;
}

void applyPaint(const Visual& object, const Json& look) {
    const auto painted = object.as<PaintedObject>();
    if (!painted)
        return;
    // Both keys set the same fill, so "fillColour" wins over "textColour", and a complete gradient
    // below replaces either.
    for (const char* key : {"textColour", "fillColour"}) {
        if (const auto colour = colourOf(json::at(look, key)))
            painted->fill = *colour;
    }
    painted->stroke = colourOf(json::at(look, "strokeColour")).value_or(painted->stroke);

    const Json& gradient = json::at(look, "gradient");
    const auto from = colourOf(json::at(gradient, "color1"));
    const auto to = colourOf(json::at(gradient, "color2"));
    // A gradient with only one usable colour is ignored, and the plain fill remains.
    if (from && to)
        painted->fill = Gradient{*from, *to, directionNamed(json::get(gradient, "direction", "up"))};
}

void applyProperties(const Visual& object, const Json& record) {
    DisplayObject& target = *object;
    // The current value is the fallback, so a key that the record lacks leaves its property as it
    // is.
    for (const auto& [key, property] : numberProperties)
        target.*property = json::get(record, key, target.*property);
    // What a script has hidden stays hidden, whatever a keyframe says.
    target.isVisible = target.isVisible && json::get(record, "isVisible", true);
    if (const auto painted = object.as<PaintedObject>())
        painted->strokeWidth = json::get(record, "strokeWidth", painted->strokeWidth);
}

void applySize(const Visual& object, const Json& record) {
    // A single key changes one side and keeps the other: a width of 200 turns 100 by 50 into 200
    // by 50.
    if (record.contains("width") || record.contains("height"))
        object->setSize({json::get(record, "width", object->width()), json::get(record, "height", object->height())});
}

} // namespace adventure
