/*
 * Registers the bedroom's scenes, giving a class to those with behaviour of their own.
 */
#include "game/modules.hpp"
#include "game/rooms/bedroom/animal_box.hpp"
#include "game/rooms/bedroom/bedroom.hpp"
#include "game/rooms/bedroom/drawers.hpp"
#include "game/rooms/bedroom/top_bunk.hpp"

namespace game {

// The first string is a path, while the lists hold scene names as the rooms use them, such as
// bedroom/drawers and bedroomDrawers. A scene that is renamed must also change in these lists and
// in the constants and flag calls of the rooms.
ScriptTable bedroomScripts() {
    return {
        room<Bedroom>("bedroom", {"corridor1"}),
        room<Bed>("bedroom/bed", {"bedroom"}),
        room<BedBook>("bedroom/bed/book", {"bedroomBed"}),
        room("bedroom/bed/hole", {"bedroomBed"}),
        room("bedroom/bed/piano", {"bedroom"}),
        room("bedroom/bed/newYork", {"bedroomPiano"}),
        room<Drawers>("bedroom/drawers", {"bedroom"}),
        room<Vent>("bedroom/drawers/vent", {"bedroomDrawers"}),
        room<RadioPanel>("bedroom/radio", {"bedroomDrawers"}),
        room<AnimalBox>("bedroom/animalBox", {"bedroom"}),
        room<OpenAnimalBox>("bedroom/animalBox/open", {"bedroom"}),
        room<TopBunk>("bedroom/topBunk/far", {"bedroom"}),
        room("bedroom/topBunk", {"bedroomTopBunkFar"}),
        room<LetterRings>("bedroom/topBunk/letterPuzzle", {"bedroomTopBunkFar"}),
        room("bedroom/topBunk/letterPuzzle/open", {"bedroomTopBunkFar"}),
    };
}

} // namespace game
