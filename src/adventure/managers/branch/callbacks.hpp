#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

/// Without a name, the default branch.
void Branch_Set(const OptionalText& name = {});
const std::string& Branch_Get();
const std::string& Branch_GetDefaultBranchName();
/// Resets the current save slot, with the flags of every branch.
void Branch_Reset(const OptionalText& name = {});

} // namespace adventure::Callbacks
