#pragma once

#include <string>

// The four locks of the stairs door. They open in order, whichever of the four puzzles is solved first.
namespace game {

constexpr int lockCount = 4;

/// Open, and shown to the player at the door.
bool isLockOpen(int lock);
int countOpenLocks();
/// Whether an unlocker would still find a lock.
bool isAnyLockClosed();

enum class LastLock { StraightToEnding, ByTheDoor };

/// Opens the next lock and hands over to the door, which shows it and then returns the player to `returnScene`.
void unlockNextDoorLock(const std::string& returnScene, LastLock last = LastLock::StraightToEnding);
/// The two halves of that, for an unlocker that makes the player wait: the lock must not depend on their staying.
/// The first gives the lock, or 0 when none was left; the second does nothing for 0.
int claimNextDoorLock(const std::string& returnScene);
void handOverToDoor(int lock, LastLock last = LastLock::StraightToEnding);

void startEnding();

} // namespace game
