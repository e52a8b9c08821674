/*
 * Lists the kitchen's scenes with the room class that drives each, and gives the fruit bowl its
 * one reaction to an item.
 */
#include "game/modules.hpp"
#include "game/rooms/kitchen/microwave.hpp"

namespace game {
namespace {

/// The glass reads the sticker on the apple, and stays in the inventory.
class FruitBowl : public Room {
public:
    ItemUse onItemUse(Element& target, const Item& item) override {
        // Both the item and the target must match; any other pairing gives an empty result and
        // changes nothing.
        if (item.id != "magnifyingGlass" || !target.is("apple"))
            return {};
        Game_ChangeScene("kitchenFruitClue");
        return true;
    }
};

} // namespace

// A path and the name used in code are the same scene: kitchen/fruit/clue is the kitchenFruitClue
// that the fruit bowl opens. Renaming a path therefore means changing the names in the room
// classes too.
ScriptTable kitchenScripts() {
    return {
        room("kitchen", {"mainRoom", "PhotoNote_Kitchen"}),
        room("kitchen/fridge/blueNote", {"kitchen", "PhotoNote_Fridge_BlueNote"}),
        room("kitchen/fridge/pipeClue", {"kitchen", "PhotoNote_Fridge_PipeClue"}),
        room<FruitBowl>("kitchen/fruit", {"kitchen"}),
        room("kitchen/fruit/clue", {"kitchenFruit"}),
        room("kitchen/sink", {"kitchen"}),
        room<Microwave>("kitchen/microwave", {"kitchen"}),
        room<MicrowaveKeypad>("kitchen/microwave/buttons", {"kitchenMicrowave"}),
        room<ArrivalSound>("kitchen/microwave/open", {"kitchenMicrowave"}, "microwaveDoorOpen",
                           std::vector<std::string>{"kitchenMicrowave"}),
        room("kitchen/microwave/sticker", {"kitchenMicrowave"}),
    };
}

} // namespace game
