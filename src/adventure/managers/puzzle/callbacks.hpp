#pragma once

#include "adventure/prelude.hpp"

// An id that no puzzle has changes nothing and gives false.
namespace adventure::Callbacks {

void Puzzle_MarkComplete(const Json& id);
void Puzzle_MarkIncomplete(const Json& id);
bool Puzzle_IsComplete(const Json& id);
/// Steps count from 1.
bool Puzzle_IsStepComplete(const Json& id, int step);

} // namespace adventure::Callbacks
