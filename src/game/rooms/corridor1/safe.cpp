/*
 * Takes the player from the closed safe to its dial, and opens it once the positions let go at end
 * with the required sequence. Both rooms keep the unlocked flag under the safe's own alias.
 * onActivate must build the dial before a touch can turn it.
 */
#include "game/rooms/corridor1/safe.hpp"

#include "game/patterns/touches.hpp"

namespace game {
namespace {

constexpr const char* safe = "corridor1Safe";
constexpr int hours = 12;

} // namespace

void Safe::onActivate() {
    showIf("open", flag("safeUnlocked"));
}

void Safe::onElementPress(Element&) {
    Game_ChangeScene(flag("safeUnlocked") ? "corridor1SafeOpen" : "corridor1SafeDial");
}

void SafeDial::onActivate() {
    dial_ = {element("dial"), {.rotations = Dial::evenSteps(hours, 30), .flag = "dialRotationIndex", .alias = safe}};
    dial_.set(hours);
    hideLights();
}

void SafeDial::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!touched.is("dial") || flag("safeUnlocked", safe))
        return;
    const Grip now = grip(touched, touch);
    if (now == Grip::Moved) {
        dial_.turnTo(dial_.nearest(dial_.bearingOf(touch)));
        element("top").getVisual()->rotation = touched.getVisual()->rotation;
        showLight("redLight");
    } else if (now == Grip::Released) {
        enterPosition();
    }
}

void SafeDial::hideLights() const {
    hide("light");
    hide("redLight");
}

void SafeDial::showLight(std::string_view ring) {
    // A pending timer would otherwise put out the light about to be shown.
    lightsOut_.cancel();
    hideLights();
    nth(elements(ring), dial_.position()).show();
}

void SafeDial::enterPosition() {
    showLight("light");
    lightsOut_ = after(250, [this] { hideLights(); });
    Audio_PlaySound("lightBeep");
    entered_.add(dial_.position());
    // Only the latest entries count: if 3, 7 were required, 1, 3, 7 would open it, so a mistake
    // needs no reset.
    if (entered_.endsWith(data("requiredSequence"))) {
        setFlag("safeUnlocked", true, safe);
        playAfter(250, "safeUnlock");
        leaveAfter(750, "corridor1SafeOpen");
    }
}

} // namespace game
