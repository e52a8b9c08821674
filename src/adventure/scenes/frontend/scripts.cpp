#include "adventure/scenes/scripts.hpp"

#include "adventure/script.hpp"

namespace adventure {
namespace {

struct Screen : SceneScript {
    Screen() { Game_IsInFrontEnd(true); }
};

} // namespace

ScriptTable frontEndScripts() {
    return {
        {frontEndScriptPath("splashScreen"), script<Screen>()},
        {frontEndScriptPath("mainMenu"), script<Screen>()},
        {frontEndScriptPath("hints"), script<Screen>()},
        {frontEndScriptPath("options"), script<Screen>()},
    };
}

} // namespace adventure
