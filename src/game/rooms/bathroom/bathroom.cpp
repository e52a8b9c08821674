/*
 * Runs two linked scenes that talk through flags: a bathroom with curtains and lights, and a set
 * of piano keys. When the keys that are down match the required pattern, BathroomNotes sets
 * lightJustEnabled and returns to the bathroom, where updateLightVisual takes that flag and plays
 * the timed light clue once. Curtain presses change flags, and updateVisuals then redraws from
 * them.
 */
#include "game/rooms/bathroom/bathroom.hpp"

#include "game/patterns/touches.hpp"

namespace game {
namespace {

constexpr const char* notes = "bathroomNotes";
constexpr double blinkPhase = 250;
constexpr double clueTime = 5000;

} // namespace

void Bathroom::onElementPress(Element& pressed) {
    if (pressed.is("curtains") || (pressed.is("light") && flag("curtainsClosed")))
        toggleCurtains();
    else if (pressed.is("leftCurtain") || pressed.is("rightCurtain"))
        toggleHalf(pressed.getName() + "Closed");
    else if (pressed.is("light"))
        Game_ChangeScene(notes);
    updateVisuals();
}

ItemUse Bathroom::onItemUse(Element&, const Item& item) {
    if (item.id != "showerCurtain")
        return {};
    Inventory_RemoveItem(item.id);
    updateVisuals();
    return true;
}

void Bathroom::toggleCurtains() const {
    const bool closing = !flag("curtainsClosed");
    setFlag("curtainsClosed", closing);
    // Both halves must open too: if both were still marked closed, updateCurtainVisual would close
    // the curtains again.
    if (!closing) {
        setFlag("leftCurtainClosed", false);
        setFlag("rightCurtainClosed", false);
    }
    Audio_PlaySound("showerCurtain");
}

void Bathroom::toggleHalf(const std::string& closedFlag) const {
    const bool closing = !flag(closedFlag);
    setFlag(closedFlag, closing);
    // With both halves closed, opening the left one clears this flag and leaves the right one
    // closed, so curtainVariant gives RightClosed.
    if (!closing)
        setFlag("curtainsClosed", false);
    Audio_PlaySound("showerCurtain");
}

void Bathroom::updateVisuals() {
    // Must come first: two closed halves set curtainsClosed here, and the lights choose their
    // variant by it.
    updateCurtainVisual();
    updateLightVisual();
}

void Bathroom::updateCurtainVisual() const {
    setFlag("missingCurtainReplaced");
    const bool left{flag("leftCurtainClosed")};
    const bool right{flag("rightCurtainClosed")};
    if (left && right)
        setFlag("curtainsClosed");
    const bool open = !flag("curtainsClosed");
    show("curtainsClosed", !open);
    show("leftCurtainClosed", open && left);
    show("rightCurtainClosed", open && right);
    show("curtainRight", open && !right);
    show("leftCurtain");
    show("rightCurtain");
}

void Bathroom::updateLightVisual() {
    // All variants go dark first, or lights for the previous curtain state would stay on.
    hideLights("redLight");
    hideLights("yellowLights");
    if (takeFlag("lightJustEnabled", notes)) {
        runClue();
    } else if (flag("lightEnabled", notes)) {
        showStandingLights("");
        showStandingLights(curtainVariant());
    }
}

std::string Bathroom::curtainVariant() const {
    // Asked before the halves, whose own flags may be set as well.
    if (flag("curtainsClosed"))
        return "BothClosed";
    if (flag("leftCurtainClosed"))
        return "LeftClosed";
    return flag("rightCurtainClosed") ? "RightClosed" : "";
}

void Bathroom::hideLights(const std::string& colour) const {
    for (const char* variant : {"", "LeftClosed", "RightClosed", "BothClosed"})
        hide(colour + variant);
}

void Bathroom::showStandingLights(const std::string& variant) const {
    show("redLight" + variant);
    show("yellowLights" + variant);
}

void Bathroom::runClue() {
    // A curtain press during the clue redraws through the lightEnabled branch, since takeFlag has
    // already cleared its own flag.
    setFlag("lightEnabled", true, notes);
    show("redLight" + curtainVariant());
    // On and off a quarter of a second each; the stop falls on a last lighting, which stays half a second.
    for (double start = 0; start < clueTime; start += 2 * blinkPhase) {
        // The starts run from 0 to 4500, which makes ten lightings; the one at 5000 is the
        // eleventh. The variant is chosen when each timer fires, so it follows curtains moved in
        // the meantime.
        after(start, [this] { lightYellowBulbs(); });
        after(start + blinkPhase, [this] { hideLights("yellowLights"); });
    }
    after(clueTime, [this] {
        setFlag("lightEnabled", false, notes);
        hideLights("redLight");
        lightYellowBulbs();
    });
    after(clueTime + 2 * blinkPhase, [this] { hideLights("yellowLights"); });
}

void Bathroom::lightYellowBulbs() {
    show("yellowLights" + curtainVariant());
    Audio_PlaySound("lightBeep");
}

void BathroomNotes::onActivate() {
    // Keys do nothing while this is set, so a new visit has to clear it.
    setFlag("lightEnabled", false);
    hide("light");
    required_ = data("requiredSequence").list<bool>();
    const Value stored = flag("currentSequence");
    keysDown_.clear();
    for (int key = 0; key < std::ssize(required_); ++key)
        keysDown_.push_back(stored[key].valueOr(false));
    for (Element* key : elements("key")) {
        if (const auto index = wholeNumberIn(key->field("index"), 1, static_cast<int>(keysDown_.size())))
            showTouchable(*key, keysDown_[*index - 1]);
    }
}

void BathroomNotes::onElementPress(Element& pressed) {
    const auto index = wholeNumberIn(pressed.field("index"), 1, static_cast<int>(keysDown_.size()));
    if (!pressed.is("key") || !index || flag("lightEnabled"))
        return;
    Audio_PlaySoundFromGroup("pianoNotes", *index);
    const bool down = !keysDown_[*index - 1];
    keysDown_[*index - 1] = down;
    showTouchable(pressed, down);
    if (down)
        pressed.removeMask();
    else
        pressed.createMask();
    setFlag("currentSequence", keysDown_);
    checkCurrentSequence();
}

void BathroomNotes::checkCurrentSequence() {
    // Compares the whole pattern: the order of the presses does not matter, but one extra key down
    // spoils it.
    if (keysDown_ == required_)
        onCorrectSequence();
}

void BathroomNotes::onCorrectSequence() {
    // With the list empty, the index check refuses every key until the next activation fills it
    // again.
    keysDown_.clear();
    setFlag("currentSequence", Json::array());
    setFlag("lightEnabled");
    setFlag("tunePlayed");
    after(500, [this] {
        show("light");
        Audio_PlaySound("lightBeep");
        setFlag("lightJustEnabled");
        leaveAfter(500, "bathroom");
    });
}

} // namespace game
