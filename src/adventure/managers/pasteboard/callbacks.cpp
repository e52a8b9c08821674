/*
 * Hands each pasteboard function to the Pasteboard manager, which holds the allowed types and the
 * remembered address, so a limit set here applies to later pastes from any caller.
 */
#include "adventure/managers/pasteboard/callbacks.hpp"

#include "adventure/managers/pasteboard/core.hpp"

namespace adventure::Callbacks {

using managers::Pasteboard;

void Pasteboard_Copy(const std::string& type, const std::string& data) {
    manager<Pasteboard>().copy(type, data);
}

void Pasteboard_Paste(const PasteListener& listener) {
    manager<Pasteboard>().paste(listener);
}

void Pasteboard_Clear() {
    manager<Pasteboard>().clear();
}

OptionalText Pasteboard_GetType() {
    return manager<Pasteboard>().getType();
}

void Pasteboard_SetAllowedTypes(std::vector<std::string> types) {
    manager<Pasteboard>().setAllowedTypes(std::move(types));
}

} // namespace adventure::Callbacks
