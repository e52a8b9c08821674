#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

/// The key itself when it has no text; nothing when the language has no table for the current branch.
OptionalText Language_GetString(const std::string& key, const OptionalText& language = {});
/// The text of a key in the current language, or else the key.
std::string Language_Translate(const std::string& key);
OptionalText Language_GetCurrent();
void Language_SetCurrent(const std::string& id);
void Language_Add(const std::string& id, const std::string& directory = {});
OptionalText Language_GetName();
/// Empty when the current language has none.
std::string Language_GetCode();

} // namespace adventure::Callbacks
