/*
 * Hides the HUD and the floating objects on loading, and closes the album with a sound when
 * "close" is pressed.
 */
#include "adventure/scenes/photoDeck/scene.hpp"

#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/script.hpp"

namespace adventure {

void DeckScreen::onLoad() {
    Hud_Hide();
    Game_HideFloatingDisplayObjects();
}

void DeckScreen::onElementPress(Element& pressed) {
    if (!pressed.is("close"))
        return;
    Audio_PlaySound("hudPressButton");
    PhotoAlbum_Close();
}

} // namespace adventure
