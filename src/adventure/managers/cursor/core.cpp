/*
 * Draws the game's own cursor as a sprite that follows the mouse, or leaves the system pointer in
 * charge. The configuration and the platform decide this once, in the constructor. The sprite, its
 * list of modes and its mouse listener are set up together, and mode changes then pick a frame of
 * the sheet.
 */
#include "adventure/managers/cursor/core.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/content.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "platform/host/desktop.hpp"
#include "platform/input/events.hpp"

namespace adventure::managers {

Cursor::Cursor() : ManagerOf("cursor") {
    const Json& params = json::at(Config_GetValue("game"), "cursor");
    usingCustomCursor_ = json::isSet(params);
    if (usingCustomCursor_ && System_IsOSX())
        createSprite(params);
    // The system pointer is hidden only if a sprite was really made, so a sheet that fails to load
    // still leaves a pointer on the screen.
    if (!System_IsAndroid())
        window::setCursorVisible(!visual_);
}

void Cursor::createSprite(const Json& params) {
    const Json& options = json::at(params, "sheet");
    const auto sheet = ImageSheet::load({content::directory + "images/imageSheets/cursor.png"}, options);
    if (!sheet)
        return;
    // The modes must be filled before setMode below, which ignores a name that is not in the list.
    modes_ = json::list<std::string>(json::at(params, "modes"));
    visual_ = display::newSprite(sheet, {{"name", "cursor"}, {"start", 1}, {"count", sheet->numFrames()}});
    setPosition(display::contentCentre());
    // The sprite owns this listener, so the listener does not outlive what it moves.
    visual_->own(runtime::signal<MouseEvent>().add([this](const MouseEvent& mouse) {
        setPosition({mouse.x, mouse.y});
    }));
    setMode(Mode::Default);
}

void Cursor::update() {
    if (visual_)
        visual_->toFront();
}

// An unknown mode changes neither frame nor mode. Without a sprite the list is empty, so the
// search fails before the sprite is touched.
void Cursor::setMode(std::string_view mode) {
    const auto found = std::ranges::find(modes_, mode);
    if (found == modes_.end())
        return;
    // Frames count from 1: with the modes "default" and "highlight", "highlight" is at index 1 and
    // shows frame 2.
    visual_->setFrame(static_cast<int>(found - modes_.begin()) + 1);
    mode_ = *found;
}

void Cursor::setVisible(bool visible) {
    if (usingCustomCursor_)
        visual_->isVisible = visible;
    else
        window::setCursorVisible(visible);
}

bool Cursor::isVisible() const {
    // With a custom cursor configured but no sprite made, this is false.
    return usingCustomCursor_ ? visual_ && visual_->isVisible : window::isCursorVisible();
}

std::optional<Point> Cursor::getPosition() const {
    return visual_ ? std::optional(visual_->position()) : std::nullopt;
}

} // namespace adventure::managers
