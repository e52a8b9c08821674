#include "adventure/scenes/scripts.hpp"

namespace adventure {

ScriptTable photoScripts() {
    return {};
}

} // namespace adventure
