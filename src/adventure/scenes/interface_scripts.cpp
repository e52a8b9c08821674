#include "adventure/callbacks.hpp"
#include "adventure/scenes/hud/scene.hpp"
#include "adventure/scenes/inventory/scene.hpp"
#include "adventure/scenes/scripts.hpp"

namespace adventure {
namespace {

/// The least that a room's script is; a new one starts from this and adds the hooks it needs.
struct SkeletonScene : SceneScript {
    SkeletonScene() { Game_IsInFrontEnd(false); }
};

} // namespace

ScriptTable interfaceScripts() {
    return {
        {HudScene::path, script<HudScene>()},
        {InventoryScreen::path, script<InventoryScreen>()},
        {"adventure/scenes/skeleton/game/scene", script<SkeletonScene>()},
    };
}

} // namespace adventure
