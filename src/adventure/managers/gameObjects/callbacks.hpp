#pragma once

#include "adventure/game_object.hpp"

namespace adventure::Callbacks {

/// Null when the current branch has no such object. A change of branch replaces it, so do not keep it.
GameObject* GameObjects_GetObject(const std::string& name);

template <class Object>
Object* GameObjects_GetObject(const std::string& name) {
    return dynamic_cast<Object*>(GameObjects_GetObject(name));
}

} // namespace adventure::Callbacks
