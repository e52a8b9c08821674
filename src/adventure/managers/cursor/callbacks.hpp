#pragma once

#include "adventure/prelude.hpp"
#include "platform/base/geometry.hpp"

// Where the game has a custom cursor these act on its sprite, which exists only on macOS. Otherwise showing and hiding
// act on the system's pointer.
namespace adventure::Callbacks {

void Cursor_SetMode(const std::string& mode);
OptionalText Cursor_GetMode();
void Cursor_Show();
void Cursor_Hide();
bool Cursor_IsVisible();
void Cursor_SetPosition(double x, double y);
std::optional<Point> Cursor_GetPosition();
bool Cursor_UsingCustomCursor();

} // namespace adventure::Callbacks
