#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Its facade reaches the game's puzzles by their ids.
class PuzzleManager : public ManagerOf<PuzzleManager> {
public:
    PuzzleManager() : ManagerOf("puzzle") {}
};

} // namespace adventure::managers
