#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

/// Undoes the Base64 of a downloaded save, skipping the stray characters that a server may wrap it in.
OptionalText decodeSaveText(std::string_view reply);

} // namespace adventure
