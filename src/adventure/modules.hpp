#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

class GameObject;
class SceneScript;

using ScriptFactory = std::function<std::unique_ptr<SceneScript>()>;
using GameObjectFactory = std::function<std::unique_ptr<GameObject>(const Json& params)>;

struct ScriptEntry {
    /// A module path; "/" and "." both separate its folders.
    std::string path;
    ScriptFactory make;
};

using ScriptTable = std::vector<ScriptEntry>;

/// The code that a game hands to the engine, under the names by which its content asks for it.
struct Modules {
    /// An entry here wins over a built-in script of the same path, and over an earlier entry.
    ScriptTable scripts;
    /// By their names in "gameObjects.dat".
    std::map<std::string, GameObjectFactory> gameObjects;
    /// Shader definitions, as `display::defineEffect` takes them, by their names in "assets.dat".
    std::map<std::string, Json> filters;
};

/// The module path of the script of a game's scene, such as "game/kitchen".
std::string sceneScriptPath(const std::string& sceneName);
/// The module path of the script of a front-end screen, such as "mainMenu".
std::string frontEndScriptPath(const std::string& key);

/// Makes a `Script` from the arguments each time its scene is loaded.
template <class Script, class... Args>
ScriptFactory script(Args... args) {
    return [=] { return std::make_unique<Script>(args...); };
}

template <class Object>
GameObjectFactory gameObject() {
    return [](const Json& params) { return std::make_unique<Object>(params); };
}

} // namespace adventure
