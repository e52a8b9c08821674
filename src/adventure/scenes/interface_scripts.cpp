#include "adventure/scenes/scripts.hpp"

namespace adventure {

ScriptTable interfaceScripts() {
    return {};
}

} // namespace adventure
