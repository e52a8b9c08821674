#include "game/modules.hpp"

namespace game {

Modules modules() {
    Modules all;
    for (const auto area : {
             stairsScripts,
             corridor1Scripts,
         }) {
        std::ranges::copy(area(), std::back_inserter(all.scripts));
    }
    return all;
}

} // namespace game
