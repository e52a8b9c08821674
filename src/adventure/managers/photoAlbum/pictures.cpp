/*
 * Loads photographs and overlays at the content area's size, and writes display objects to picture
 * files. Studio moves objects out of their parents into one group so that they can be saved as a
 * single picture, and records an undo for each change. Its destructor plays these back, so a
 * Studio must live until its save has returned.
 */
#include "adventure/managers/photoAlbum/pictures.hpp"

#include "adventure/content.hpp"
#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/utils.hpp"
#include "platform/display/capture.hpp"
#include "platform/display/shape.hpp"

#include <ranges>

namespace adventure::photoPictures {

Visual load(const FilePath& file) {
    return display::newImageRect(file, display::contentSize());
}

Visual loadOrBlank(const FilePath& file) {
    if (Visual picture = load(file))
        return picture;
    const ShapeHandle blank = display::newRect({}, display::contentSize());
    blank->fill = Gradient{{0.36, 0.42, 0.41}, {0.24, 0.29, 0.3}};
    return blank;
}

Visual loadOverlay(const std::string& name) {
    return load({content::layoutsDirectory + "photoAlbum/" + name});
}

Visual withCameraEffect(const Visual& picture) {
    Utils::applyFilterToObject(picture, manager<managers::PhotoAlbum>().getSetting("effect").json());
    return picture;
}

bool save(const Visual& object, const FilePath& file, const Bounds& region, double pixelsPerUnit) {
    if (!display::save(object, file, {.region = region, .pixelsPerUnit = pixelsPerUnit}))
        return false;
    files::excludeFromBackup(file);
    return true;
}

Task whenFilesAreFree(Action deletion) {
    constexpr double deletionDelay = 10;
    // Elsewhere the deletion has run by the time this returns and the Task is empty; on Windows,
    // whatever it captures must outlive the delay.
    if (System_IsWindows())
        return timer::performWithDelay(deletionDelay, std::move(deletion));
    deletion();
    return {};
}

Studio::Studio() : group_(display::newGroup()) {}

Studio::~Studio() {
    // Each index was taken after the earlier borrowings, so only the reverse order restores it:
    // siblings A and B at 0 and 1 are both recorded at 0, and going forwards would put B before A.
    for (const Action& undo : std::views::reverse(undo_))
        undo();
    group_->removeSelf();
}

void Studio::borrow(const Visual& object) {
    if (!object)
        return;
    const GroupHandle parent = object->parent();
    const std::size_t index = std::ranges::find(parent->children(), object) - parent->children().begin();
    undo_.emplace_back([=] { parent->insertAt(index, object); });
    group_->insert(object);
}

void Studio::hide(const Visual& object) {
    // An object that was already hidden gets no undo, or the destructor would show it.
    if (object && std::exchange(object->isVisible, false))
        undo_.emplace_back([object] { object->isVisible = true; });
}

bool Studio::save(const FilePath& file, const Bounds& region, double pixelsPerUnit) const {
    // The stage may be shaking.
    return photoPictures::save(group_, file, group_->toContent().apply(region), pixelsPerUnit);
}

} // namespace adventure::photoPictures
