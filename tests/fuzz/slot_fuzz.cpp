// A save slot's file as it may be found on the disk. The game loads it, saves over it, and must then find a record.

#include "adventure/data_box.hpp"
#include "adventure/script.hpp"
#include "fuzz/world.hpp"

using namespace adventure;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const fuzz::World world;
    world.clear();
    const FilePath slot = DataBox::fileOf("slot-1");
    files::write(slot, fuzz::textOf(bytes, size));

    Game_Load(1);
    for (const Item& item : Inventory_GetItems())
        Inventory_GetItemDefinition(item.id);
    Inventory_GetCollectedItemCount();
    Game_SetFlag("proof", 1);
    Game_Save(true);
    Game_Load(1);

    fuzz::expect(Game_GetFlag("proof") == 1, "the saved slot does not read back");
    world.expectNothingOutside();
    return 0;
}
