/*
 * Builds particle emitters from JSON descriptions. The first request for a name reads its file and
 * corrects the texture path; later ones reuse the stored description, but still get a new emitter.
 */
#include "adventure/managers/effects/core.hpp"

#include "adventure/content.hpp"
#include "adventure/managers/effects/callbacks.hpp"
#include "adventure/utils.hpp"

namespace adventure::managers {
namespace {

Json readEffect(const std::string& name) {
    const std::string folder = content::directory + "effects/";
    Json params = Utils::readInJson(folder + name + ".json");
    const auto texture = json::get<std::string>(params, "textureFileName");
    // A bare texture name is looked for beside the effect file, so "spark.png" gets the effects
    // folder in front. A path that already contains the folder stays as it is.
    if (texture && texture->find(folder) == std::string::npos)
        params["textureFileName"] = folder + *texture;
    return params;
}

} // namespace

EmitterHandle Effects::newEmitter(const std::string& name) {
    // Whatever the first read gives is kept, so a file changed afterwards is not noticed while
    // this manager lives.
    if (!effects_.contains(name))
        effects_[name] = readEffect(name);
    return display::newEmitter(effects_[name]);
}

} // namespace adventure::managers

namespace adventure::Callbacks {

EmitterHandle Effects_NewEmitter(const std::string& name) {
    return manager<managers::Effects>().newEmitter(name);
}

} // namespace adventure::Callbacks
