/*
 * Turns a layout record into a live element and gives it what all types share. The static build
 * picks a constructor from a table by the type named in the record, and the base constructor moves
 * the position to the display's centre in the element's own copy. The derived constructor then
 * makes its display object and passes it to postInit, which reads that copy to set mask, colours,
 * properties, physics, listeners and animation. The order within postInit matters, because later
 * steps override earlier ones.
 */
#include "adventure/elements/element.hpp"

#include "adventure/content.hpp"
#include "adventure/display_defaults.hpp"
#include "adventure/elements/animations.hpp"
#include "adventure/elements/controls.hpp"
#include "adventure/elements/look.hpp"
#include "adventure/elements/pictures.hpp"
#include "adventure/managers/assets/core.hpp"
#include "adventure/managers/display/callbacks.hpp"
#include "adventure/managers/inventory/callbacks.hpp"
#include "adventure/utils.hpp"
#include "platform/base/strings.hpp"
#include "platform/display/mask.hpp"
#include "platform/display/stage.hpp"
#include "platform/physics/physics.hpp"

namespace adventure {
namespace {

template <class T>
std::unique_ptr<Element> make(const ElementSource& source) {
    return std::make_unique<T>(source);
}

struct TypeEntry {
    std::string_view name;
    Element::Type type;
    std::unique_ptr<Element> (*make)(const ElementSource&);
};

// Read both ways: build searches by name and getTypeName by type. Each Type needs a row, since
// getTypeName uses the row it finds without checking that there is one.
constexpr TypeEntry types[] = {
    {"blank", Element::Type::Blank, make<Blank>},
    {"image", Element::Type::Image, make<Image>},
    {"shape", Element::Type::Shape, make<Shape>},
    {"button", Element::Type::Button, make<Button>},
    {"toggleButton", Element::Type::ToggleButton, make<ToggleButton>},
    {"label", Element::Type::Label, make<Label>},
    {"group", Element::Type::Group, make<Group>},
    {"sprite", Element::Type::Sprite, make<Sprite>},
    {"textField", Element::Type::TextField, make<TextField>},
    {"textBox", Element::Type::TextBox, make<TextBox>},
    {"webView", Element::Type::WebView, make<WebView>},
    {"emitter", Element::Type::Emitter, make<Emitter>},
    {"animation", Element::Type::Animation, make<Animation>},
    {"frameAnim", Element::Type::FrameAnim, make<FrameAnim>},
};

// A bare number fixes both ends, so 500 gives {500, 500}. An object may give one end only, and the
// other then comes from the fallback.
Element::Range rangeOf(const Json& value, Element::Range fallback) {
    if (const auto number = json::as<double>(value))
        return {*number, *number};
    return {json::get(value, "min", fallback.min), json::get(value, "max", fallback.max)};
}

struct MaskFile {
    std::string path;
    double scale = 1;
};

// The variant that suits the display, else the next smaller one.
MaskFile findMaskFile(const std::string& file) {
    const std::string folder = content::directory + "images/masks/";
    const std::string name = Utils::getFilenameFromPath(file);
    const std::string wanted = Display_GetForcedSuffix().value_or(std::string(display::imageSuffix()));
    // Goes from large to small: "@4x" tries both variants, "@2x" only its own, and anything else
    // falls through to the plain file at scale 1. The scale undoes the larger picture, so a mask
    // drawn at twice the size is shown at 0.5.
    for (const auto& [suffix, scale] : {std::pair{"@4x", 0.25}, {"@2x", 0.5}}) {
        const std::string path = folder + Utils::getFileFromFilename(name) + suffix + "." +
                                 Utils::getExtensionFromFilename(name).value_or("");
        if ((wanted == "@4x" || wanted == suffix) && files::exists({path}))
            return {path, scale};
    }
    return {folder + file};
}

} // namespace

std::unique_ptr<Element> Element::build(const ElementSource& source) {
    if (!source.record.is_object())
        return nullptr;
    const Json& look = json::at(source.record, "visual");
    // A record without a visual is a valid blank element, but a visual without a type matches no
    // row and gives null.
    const std::string name = look.is_null() ? "blank" : json::get(look, "type", "");
    const auto entry = std::ranges::find(types, name, &TypeEntry::name);
    return entry == std::end(types) ? nullptr : entry->make(source);
}

// The record is copied, so the changes below don't reach the source. name_ is read from record_,
// which must therefore stay declared before it.
Element::Element(Type type, const ElementSource& source)
    : scene_(&source.scene), type_(type), record_(source.record), name_(json::get(record_, "name", "")),
      directory_(source.directory) {
    record_["scenePath"] = directory_;
    // Without this return, the writes below would add a visual to a record that has none.
    if (!look().is_object())
        return;
    // A group's members are placed from the centre, so the group itself is not.
    const Point origin = type == Type::Group ? Point{} : display::contentCentre();
    // An axis may be a record by language. A missing one counts as 0, which puts the element at
    // the centre; with a centre of 480, an x of -100 becomes 380.
    const auto offset = [this](const char* axis) {
        return json::as<double>(inCurrentLanguage(json::at(look(), axis))).value_or(0);
    };
    record_["visual"]["x"] = origin.x + offset("x");
    record_["visual"]["y"] = origin.y + offset("y");
}

// A null visual leaves the element without a display object, and everything below is skipped.
void Element::postInit(Visual visual) {
    visual_ = std::move(visual);
    if (!visual_)
        return;
    createMask();
    // Defaults go first so that the paint and properties of the record can replace them. Layouts
    // outside the content directory get none.
    if (directory_.starts_with(content::directory)) {
        displayDefaults::applyColours(visual_);
        displayDefaults::applyAnchor(visual_);
    }
    applyPaint(visual_, look());
    applyProperties(visual_, look());
    const Json& body = json::at(record_, "physics");
    applyPhysics(json::get(body, "bodyType", ""), json::at(body, "options"));
    // For the two button types neither touch nor tap is attached here. The listeners capture this,
    // so the element must outlive its display object.
    if (type_ != Type::Button && type_ != Type::ToggleButton) {
        visual_->onTouch.add([this](const TouchEvent& event) { return touch(event); });
        visual_->onTap.add([this](const TapEvent& event) { return tap(event); });
    }

    // Comes after applyProperties, so an item that was already picked up is hidden whatever the
    // record says.
    if (const auto item = field("inventoryID").as<std::string>(); item && Inventory_HasItemBeenPickedUp(*item))
        hide();
    if (const Json& fade = json::at(look(), "fade"); fade.is_object()) {
        // "time" wins over "timeRange" when both are present.
        startFadingInAndOut(rangeOf(json::at(fade, fade.contains("time") ? "time" : "timeRange"), {1000, 1000}),
                            rangeOf(json::at(fade, "alphaRange"), {0, 1}));
    }
    if (const auto animation = json::get<std::string>(look(), "animation"))
        startKeyframes(manager<managers::Assets>().getAnimation(*animation));
}

// Every timer and listener of an element belongs to its display object, and ends here.
void Element::destroy() {
    poiHighlight->removeSelf();
    removeMask();
    visual_->removeSelf();
}

std::string_view Element::getTypeName() const {
    return std::ranges::find(types, type_, &TypeEntry::type)->name;
}

std::string Element::folder() const {
    // directory_ has no final slash, while content::directory already ends in one.
    return json::get(look(), "isAbsolutePath", false) ? content::directory : directory_ + "/";
}

void Element::setField(const std::string& key, Json value) {
    // The missing element is one shared object per class, so a write to it would show up in every
    // later failed query.
    if (*this)
        record_[key] = std::move(value);
}

std::optional<int> Element::getTabIndex() const {
    // An index written as text, such as "3", is converted; otherwise the value must be an integer
    // itself.
    const Value index = field("tabIndex");
    const auto spelt = strings::toNumber(index.valueOr(""));
    return spelt ? json::as<int>(*spelt) : index.as<int>();
}

void Element::setVisible(bool visible) {
    visual_->isVisible = visible;
}

void Element::createMask() {
    const Json& mask = json::at(look(), "mask");
    const auto name = json::get<std::string>(mask, "file");
    if (!visual_ || !name)
        return;
    const MaskFile file = findMaskFile(*name);
    visual_->mask = Mask::load({file.path});
    visual_->maskX = json::get(mask, "x", 0.0);
    visual_->maskY = json::get(mask, "y", 0.0);
    // The variant's scale is only a default. An "xScale" or "yScale" in the record replaces it and
    // is not multiplied by it.
    visual_->maskScaleX = json::get(mask, "xScale", file.scale);
    visual_->maskScaleY = json::get(mask, "yScale", file.scale);
}

void Element::removeMask() {
    visual_->mask.reset();
}

// postInit calls this for each element with a display object, whether or not the record mentions
// physics; only a recognised body type adds a body.
void Element::applyPhysics(std::string_view bodyType, const Json& options) {
    if (const auto type = physics::bodyTypeNamed(bodyType); type && visual_)
        physics::addBody(visual_, *type, physics::BodyOptions::fromJson(options));
}

} // namespace adventure
