/*
 * Passes the game's cursor calls on to the one cursor manager, which decides between sprite and
 * system pointer.
 */
#include "adventure/managers/cursor/callbacks.hpp"

#include "adventure/managers/cursor/core.hpp"

namespace adventure::Callbacks {

using managers::Cursor;

void Cursor_SetMode(const std::string& mode) {
    manager<Cursor>().setMode(mode);
}

// Empty until a mode known to the sheet has been set.
OptionalText Cursor_GetMode() {
    return manager<Cursor>().getMode();
}

void Cursor_Show() {
    manager<Cursor>().show();
}

void Cursor_Hide() {
    manager<Cursor>().hide();
}

bool Cursor_IsVisible() {
    return manager<Cursor>().isVisible();
}

void Cursor_SetPosition(double x, double y) {
    manager<Cursor>().setPosition({x, y});
}

// Empty when there is no sprite; the system pointer's position is not given instead.
std::optional<Point> Cursor_GetPosition() {
    return manager<Cursor>().getPosition();
}

bool Cursor_UsingCustomCursor() {
    return manager<Cursor>().usingCustomCursor();
}

} // namespace adventure::Callbacks
