/*
 * Makes the display objects of the picture types from the record's visual. Each constructor first
 * lets Element prepare the record, then builds its object and hands it to postInit for everything
 * the types share. Where no picture can be made, the element still exists but has no display
 * object. Images come from a sheet or from a file, files in the current language first, and
 * sprites combine a registry entry with the record.
 */
#include "adventure/elements/pictures.hpp"

#include "adventure/content.hpp"
#include "adventure/elements/look.hpp"
#include "adventure/managers/assets/callbacks.hpp"
#include "adventure/managers/display/callbacks.hpp"
#include "adventure/managers/effects/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/managers/sprites/callbacks.hpp"
#include "adventure/utils.hpp"
#include "platform/base/log.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/sprite.hpp"

namespace adventure {
namespace {

ImageHandle newSheetImage(const std::string& sheetName, int frame) {
    const auto [sheet, size] = Assets_GetImageSheet(sheetName);
    const double factor = Display_GetForcedScaleMultipler();
    if (!sheet)
        return nullptr;
    // A sheet registered without a size shows the frame at its natural size, and the forced factor
    // isn't applied.
    if (size == Size{})
        return display::newImage(sheet, frame);
    return display::newImageRect(sheet, frame, {size.width * factor, size.height * factor});
}

// The cache holds the file's own size, which a forced suffix then scales back.
ImageHandle newFileImage(const std::string& path) {
    auto size = Assets_GetCachedSize(path);
    // Measures the file only when the cache has no entry. The unscaled size is stored, so the
    // factor below is applied exactly once. A missing file isn't remembered and is looked for
    // again next time.
    if (!size && (size = display::imageContentSize({path})))
        Assets_SetCachedSize(path, *size);
    if (!size)
        return nullptr;
    const double factor = Display_GetForcedScaleMultipler();
    return display::newImageRect({path}, {size->width * factor, size->height * factor});
}

ImageHandle newLocalImage(const std::string& folder, const std::string& file) {
    // A picture without a translation is normal, so the warning waits until the plain file is
    // missing too. With the language code "de", the first attempt passes the suffix "-de".
    if (ImageHandle translated = newFileImage(folder + content::imageFileName(file, "-" + Language_GetCode())))
        return translated;
    ImageHandle plain = newFileImage(folder + content::imageFileName(file));
    if (!plain)
        logWarning("there is no picture {}{}", folder, file);
    return plain;
}

Visual newPolygon(const std::vector<double>& coordinates) {
    std::vector<Point> vertices;
    // Numbers are taken in pairs, x then y. An odd one at the end is dropped, so five numbers give
    // two points.
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2)
        vertices.push_back({coordinates[i], coordinates[i + 1]});
    return display::newPolygon({}, std::move(vertices));
}

} // namespace

// Doesn't call postInit, so it has no display object and gets no listeners; it only carries its
// record.
Blank::Blank(const ElementSource& source) : Element(Type::Blank, source) {}

Image::Image(const ElementSource& source) : Element(Type::Image, source) {
    const auto sheet = json::get<std::string>(look(), "imageSheet");
    // A sheet wins over "path", and the frame is 1 unless the record gives another.
    const ImageHandle image = sheet ? newSheetImage(*sheet, json::get(look(), "frame", 1))
                                    : newLocalImage(folder(), json::get(look(), "path", ""));
    Utils::applyGlobalFilter(image);
    postInit(image);
}

Shape::Shape(const ElementSource& source) : Element(Type::Shape, source) {
    const Visual plain = newPlainShape(look());
    // The size keys come first; "vertices" are read only when they give no plain shape.
    postInit(plain ? plain : newPolygon(json::list<double>(json::at(look(), "vertices"))));
}

Group::Group(const ElementSource& source) : Element(Type::Group, source) {
    postInit(display::newGroup());
}

Sprite::Sprite(const ElementSource& source) : Element(Type::Sprite, source) {
    const Json& registered = Sprites_GetSprite(json::get(look(), "name", ""));
    ImageSheetRef sheet = Assets_GetImageSheet(json::get(registered, "imageSheet", "")).sheet;
    // The registered sheet wins, and the record's own is used only when there is none.
    if (!sheet)
        sheet = Assets_GetImageSheet(json::get(look(), "imageSheet", "")).sheet;
    // Chosen separately from the sheet, so a registered sheet can play sequences given in the
    // record.
    const Json& sequences = json::at(registered.contains("sequenceData") ? registered : look(), "sequenceData");
    // Returns before postInit, which leaves the element without a display object.
    if (!sheet || !sequences.is_structured())
        return;
    const SpriteHandle sprite = display::newSprite(sheet, sequences);
    sprite->setFrame(json::get(look(), "frame", 1));
    // postInit doesn't apply width and height to an object, so the size has to be set here.
    applySize(sprite, look());
    postInit(sprite);
}

void Sprite::setFrame(int frame) {
    // Does nothing when the constructor found no sheet or sequences.
    if (const auto sprite = getVisual().as<SpriteObject>())
        sprite->setFrame(frame);
}

Emitter::Emitter(const ElementSource& source) : Element(Type::Emitter, source) {
    postInit(Effects_NewEmitter(json::get(look(), "name", "")));
}

void Emitter::start() {
    getVisual().as<EmitterObject>()->start();
}

void Emitter::stop() {
    getVisual().as<EmitterObject>()->stop();
}

void Emitter::pause() {
    getVisual().as<EmitterObject>()->pause();
}

} // namespace adventure
