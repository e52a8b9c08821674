/*
 * Forwards the sprite facade to the Sprites manager, which keeps the records, so callers never
 * handle the manager themselves.
 */
#include "adventure/managers/sprites/callbacks.hpp"

#include "adventure/managers/sprites/core.hpp"

namespace adventure::Callbacks {

void Sprites_AddSprite(const std::string& name, const Json& record) {
    manager<managers::Sprites>().add(name, record);
}

const Json& Sprites_GetSprite(const std::string& name) {
    return manager<managers::Sprites>().get(name);
}

} // namespace adventure::Callbacks
