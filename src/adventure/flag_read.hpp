#pragma once

#include <string_view>

namespace adventure::event {

/// A flag of the current slot is being read. Flags are declared nowhere, so this is how a check finds a scene's.
struct FlagRead {
    std::string_view key;
};

} // namespace adventure::event
