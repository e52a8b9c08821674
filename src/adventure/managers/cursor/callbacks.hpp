#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

void Cursor_Show();
void Cursor_Hide();
bool Cursor_IsVisible();

} // namespace adventure::Callbacks
