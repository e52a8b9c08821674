/*
 * Maps the script paths of the filmstrip, the deck and the camera settings to the classes that run
 * them, so that those screens can be created by path.
 */
#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/scenes/frontend/camera/scene.hpp"
#include "adventure/scenes/photoAlbum/scene.hpp"
#include "adventure/scenes/photoDeck/scene.hpp"
#include "adventure/scenes/scripts.hpp"

namespace adventure {

ScriptTable photoScripts() {
    return {
        {managers::PhotoAlbum::filmstripScript, script<Filmstrip>()},
        {managers::PhotoAlbum::deckScript, script<DeckScreen>()},
        {frontEndScriptPath("camera"), script<frontend::CameraPane>()},
    };
}

} // namespace adventure
