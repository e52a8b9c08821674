/*
 * Reads the television's state from two flags of its close-up scene and keeps noise and picture in
 * step with them. Scenes within earshot stop their noise when the set should be silent, and start
 * it again after an overlay closes if it should hiss. The static is a timer that re-arms itself
 * until a tick finds the set off.
 */
#include "game/rooms/mainRoom/tv_static.hpp"

#include "game/objects/walkie_talkie.hpp"

namespace game {
namespace {

constexpr int frameCount = 9;
/// How long each picture of the static shows, in ms; not the platform's frame.
constexpr double staticFrameTime = 100;

} // namespace

bool isTelevisionOn() {
    return static_cast<bool>(Scene_GetFlag("tvOn", "mainRoomTV"));
}

bool isTelevisionTuned() {
    return static_cast<bool>(Scene_GetFlag("tvUnlocked", "mainRoomTV"));
}

bool isTelevisionNoisy() {
    return isTelevisionOn() && !isTelevisionTuned();
}

void NearTelevision::onOverlaySceneClosed(const std::string&) {
    if (!isTelevisionOn())
        Audio_StopSoundArea(noise_);
    else if (!isTelevisionTuned())
        Audio_PlaySoundArea(noise_, true);
}

void NearTelevision::hushUnlessNoisy() const {
    if (!isTelevisionNoisy())
        Audio_StopSoundArea(noise_);
}

void StaticAnimation::animateTV() {
    nextTick_.cancel();
    counter_ = 1;
    tick();
}

void StaticAnimation::tick() {
    removeFrame();
    if (!isTelevisionOn())
        return;
    // Counts to 9 and round again: 9 % 9 + 1 is 1. A fresh run begins with picture 2, since
    // animateTV sets the counter to 1 first.
    counter_ = counter_ % frameCount + 1;
    const Visual& frame = frame_.show(numbered(setup_.prefix, counter_, setup_.extension), setup_.size,
                                      scene_.getElement(setup_.anchor).getPosition());
    const WalkieTalkie* walkieTalkie = findWalkieTalkie();
    if (walkieTalkie && walkieTalkie->isRaised())
        frame->effect = Effect::gaussianBlur(10, 70);
    setup_.raise();
    nextTick_ = scene_.newTimer(staticFrameTime, [this] { tick(); });
    Game_MoveFloatingDisplayObjectsToFront();
    if (walkieTalkie)
        walkieTalkie->toFront();
}

} // namespace game
