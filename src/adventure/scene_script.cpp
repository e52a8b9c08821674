/*
 * Implements the helpers through which scripts reach flags, elements and transitions of their own
 * scene.
 */
#include "adventure/scene_script.hpp"

#include "adventure/managers/scene/callbacks.hpp"

namespace adventure {

// The reference is bound here for good, so a script must be constructed while its scene is the one
// loading.
SceneScript::SceneScript() : scene(Scene::loading()) {}

Value SceneScript::flag(std::string_view name, std::string_view alias) const {
    // An empty alias means this scene's own.
    return Scene_GetFlag(name, alias.empty() ? scene.getAliasOrName() : std::string(alias));
}

void SceneScript::setFlag(std::string_view name, Json value, std::string_view alias) const {
    Scene_SetFlag(name, std::move(value), alias.empty() ? scene.getAliasOrName() : std::string(alias));
}

void SceneScript::show(std::string_view name, bool visible) const {
    for (Element* named : elements(name))
        named->setVisible(visible);
}

Transition SceneScript::animate(const Visual& object, TransitionParams params) const {
    return scene.newTransition(object, std::move(params));
}

} // namespace adventure
