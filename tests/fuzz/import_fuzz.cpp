// What a player types into the save import, a line, and the text that the server answers with, the rest. The code
// must stay one parameter of the address; the answer is taken as the import takes it.

#include "adventure/data_box.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/network/save_text.hpp"
#include "adventure/script.hpp"
#include "fuzz/world.hpp"
#include "platform/base/strings.hpp"
#include "platform/net/network.hpp"

using namespace adventure;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const fuzz::World world;
    world.clear();
    const std::string_view input = fuzz::textOf(bytes, size);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());

    const std::string name = network::encodeUrl(strings::trim(input.substr(0, lineEnd)));
    fuzz::expect(name.find_first_of("&=?#/ \r\n") == std::string::npos, "the code leaves its parameter: " + name);

    Game_Load(1);
    if (DataBox("slot-1").decode(decodeSaveText, input.substr(std::min(lineEnd + 1, input.size())))) {
        Game_Load(1);
        Game_SetFlag("proof", 1);
        Game_Save(true);
        fuzz::expect(DataBox("slot-1").get("{" + Branch_Get() + "}proof") == 1, "the imported slot does not save");
    }
    world.expectNothingOutside();
    return 0;
}
