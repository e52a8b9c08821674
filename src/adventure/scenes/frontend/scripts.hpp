#pragma once

#include "adventure/modules.hpp"

// The scripts of each file in this folder, under the keys of their screens.
namespace adventure::frontend {

ScriptTable startUpScripts();
ScriptTable mainMenuScripts();
ScriptTable saveSelectionScripts();
ScriptTable hintScripts();
ScriptTable aboutScripts();
ScriptTable optionScripts();
ScriptTable settingsTableScripts();
ScriptTable carouselScripts();

} // namespace adventure::frontend
