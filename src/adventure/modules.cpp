/*
 * Builds the module paths of scene scripts: the key "mainMenu" gives
 * "adventure/scenes/frontend/mainMenu/scene".
 */
#include "adventure/modules.hpp"

#include "adventure/content.hpp"

namespace adventure {

std::string sceneScriptPath(const std::string& sceneName) {
    return content::layoutsDirectory + sceneName + "/scene";
}

std::string frontEndScriptPath(const std::string& key) {
    return "adventure/scenes/frontend/" + key + "/scene";
}

} // namespace adventure
