#include "adventure/managers/cursor/callbacks.hpp"

namespace adventure::Callbacks {

void Cursor_Show() {}
void Cursor_Hide() {}
bool Cursor_IsVisible() {
    return {};
}

} // namespace adventure::Callbacks
