#pragma once

#include "adventure/managers/photoAlbum/deck.hpp"
#include "adventure/scene_script.hpp"

namespace adventure {

/// The overlay on which the deck lies.
class DeckScreen : public SceneScript {
public:
    void onLoad() override;
    void onActivate() override { deck.show(scene); }
    void onUpdate(const FrameEvent&) override { deck.update(); }
    void onElementPress(Element& pressed) override;
    void onPreDestroy() override { deck.destroy(); }

    Deck deck;
};

} // namespace adventure
