#pragma once

#include <functional>

namespace game::test {

/// For a player who may not stay to watch. It throws to leave the rest of the solution undone.
inline std::function<void(double time)> onReveal;

/// The last move has been made, and the game takes about that long to show what it has opened.
inline void beginReveal(double time) {
    if (onReveal)
        onReveal(time);
}

} // namespace game::test
