/*
 * Gathers what is on the screen and in the inventory into one JSON object. The current scene comes
 * first, then the overlays, and the elements of all of them go into one flat list in which "scene"
 * tells them apart.
 */
#include "adventure/game_state.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/game.hpp"
#include "adventure/hud/hud.hpp"
#include "adventure/managers/inventory/callbacks.hpp"

namespace adventure {
namespace {

void describeElements(const Scene& scene, Json& list) {
    for (const Element* element : scene.getElements()) {
        // The position is the centre, not a corner: bounds from 10 to 30 across give an x of 20
        // and a width of 20.
        const Bounds bounds = element->getBounds();
        const std::string text = element->getText();
        list.push_back({
            {"scene", scene.getAliasOrName()},
            {"name", element->getName()},
            {"type", element->getTypeName()},
            {"visible", element->getVisual()->isShown()},
            {"text", text.empty() ? Json() : Json(text)},
            {"x", bounds.centre().x},
            {"y", bounds.centre().y},
            {"width", bounds.width()},
            {"height", bounds.height()},
        });
    }
}

} // namespace

Json describeGameState() {
    // There must be a current scene when this is called.
    const Scene& scene = *Game_GetCurrentScene();
    Json state{{"scene", scene.getAliasOrName()},
               {"overlays", Json::array()},
               {"items", Json::array()},
               {"message", nullptr},
               {"elements", Json::array()}};
    describeElements(scene, state["elements"]);
    for (const Scene* overlay : Game_GetAllOverlayScenes()) {
        state["overlays"].push_back(overlay->getAliasOrName());
        describeElements(*overlay, state["elements"]);
    }
    for (const Item& item : Inventory_GetItems())
        state["items"].push_back(item.id);
    // "message" stays null before the first entry into the game, when there is no HUD, and
    // whenever the HUD shows no message.
    if (const Hud* hud = Game::get().getHud(); hud && hud->getCurrentMessageText())
        state["message"] = *hud->getCurrentMessageText();
    return state;
}

} // namespace adventure
