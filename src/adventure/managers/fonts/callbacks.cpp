/*
 * Hands font registration and lookup to the one font manager, so fonts added here are shared by
 * the whole game.
 */
#include "adventure/managers/fonts/callbacks.hpp"

#include "adventure/managers/fonts/core.hpp"

namespace adventure::Callbacks {

void Fonts_AddFont(const std::string& name, const std::string& file) {
    manager<managers::Fonts>().add(name, file);
}

OptionalText Fonts_GetFont(const std::string& name) {
    return manager<managers::Fonts>().get(name);
}

} // namespace adventure::Callbacks
