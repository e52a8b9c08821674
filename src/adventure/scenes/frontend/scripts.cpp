/*
 * Gathers the script tables of the front-end screens into one, in the order listed, and turns each
 * screen's key into its script path; repeated keys are not merged.
 */
#include "adventure/scenes/frontend/scripts.hpp"

#include "adventure/scenes/scripts.hpp"

namespace adventure {

ScriptTable frontEndScripts() {
    using namespace frontend;
    ScriptTable all;
    for (const ScriptTable& table : {startUpScripts(), mainMenuScripts(), saveSelectionScripts(), hintScripts(),
                                     aboutScripts(), optionScripts(), settingsTableScripts(), carouselScripts()}) {
        for (const auto& [key, make] : table)
            all.push_back({frontEndScriptPath(key), make});
    }
    return all;
}

} // namespace adventure
