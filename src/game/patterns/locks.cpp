/*
 * Hands out the door's locks in order, with two flags for each in the door's scene: one for
 * claimed, one for open. Claiming marks the lock at once, while the change of scene waits until
 * the bars have slid in.
 */
#include "game/patterns/locks.hpp"

#include "game/patterns/room.hpp"

namespace game {
namespace {

constexpr std::string_view door = "stairsDoor";

// With lock 1 open and lock 2 claimed this gives 3; skipping claimed locks keeps a second puzzle
// from getting the same one. 0 means that none is left.
int nextClosedLock() {
    for (int lock = 1; lock <= lockCount; ++lock) {
        if (!isLockOpen(lock) && !Scene_GetFlag(numbered("lock", lock, "JustUnlocked"), door))
            return lock;
    }
    return 0;
}

} // namespace

bool isLockOpen(int lock) {
    return static_cast<bool>(Scene_GetFlag(numbered("lock", lock, "Unlocked"), door));
}

int countOpenLocks() {
    return static_cast<int>(std::ranges::count_if(std::views::iota(1, lockCount + 1), isLockOpen));
}

bool isAnyLockClosed() {
    return nextClosedLock() != 0;
}

void unlockNextDoorLock(const std::string& returnScene, LastLock last) {
    handOverToDoor(claimNextDoorLock(returnScene), last);
}

int claimNextDoorLock(const std::string& returnScene) {
    const int lock = nextClosedLock();
    if (lock != 0) {
        Scene_SetFlag("sceneBeforeCinematic", returnScene, door);
        Scene_SetFlag(numbered("lock", lock, "JustUnlocked"), true, door);
    }
    return lock;
}

void handOverToDoor(int lock, LastLock last) {
    constexpr double slideIn = 1000;
    if (lock == 0)
        return;
    Hud_StartCinematic(slideIn);
    // Only lock 4 can skip the door; locks 1 to 3 go there whatever `last` says.
    if (lock == lockCount && last == LastLock::StraightToEnding)
        Scene_NewTimer(slideIn, startEnding);
    else
        Scene_NewTimer(slideIn, [] { Game_ChangeScene("stairsDoor"); });
}

void startEnding() {
    Scene_SetFlag("cutsceneToPlay", "end", "cutscene");
    Game_ChangeScene("cutscene");
}

} // namespace game
