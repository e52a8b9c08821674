/*
 * Lets callers mark puzzles or query them by id; each call looks the puzzle up afresh through
 * Game_GetPuzzle and tests for null before using it, so no pointer is kept between calls.
 */
#include "adventure/managers/puzzle/callbacks.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/puzzle.hpp"

namespace adventure::Callbacks {

void Puzzle_MarkComplete(const Json& id) {
    if (const Puzzle* puzzle = Game_GetPuzzle(id))
        puzzle->markComplete();
}

void Puzzle_MarkIncomplete(const Json& id) {
    if (const Puzzle* puzzle = Game_GetPuzzle(id))
        puzzle->markIncomplete();
}

bool Puzzle_IsComplete(const Json& id) {
    const Puzzle* puzzle = Game_GetPuzzle(id);
    return puzzle && puzzle->isComplete();
}

bool Puzzle_IsStepComplete(const Json& id, int step) {
    const Puzzle* puzzle = Game_GetPuzzle(id);
    return puzzle && puzzle->isStepComplete(step);
}

} // namespace adventure::Callbacks
