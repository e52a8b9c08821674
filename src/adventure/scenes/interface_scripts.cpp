#include "adventure/scenes/hud/scene.hpp"
#include "adventure/scenes/inventory/scene.hpp"
#include "adventure/scenes/scripts.hpp"

namespace adventure {

ScriptTable interfaceScripts() {
    return {
        {HudScene::path, script<HudScene>()},
        {InventoryScreen::path, script<InventoryScreen>()},
    };
}

} // namespace adventure
