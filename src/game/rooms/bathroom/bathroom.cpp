#include "game/rooms/bathroom/bathroom.hpp"

#include "game/patterns/touches.hpp"

namespace game {
namespace {

constexpr const char* notes = "bathroomNotes";
// Long enough for a photograph to catch the bulbs lit, and for a player to count them more than once.
constexpr double blinkOn = 750;
constexpr double blinkCycle = 1000;
constexpr int blinks = 10;

} // namespace

void Bathroom::onElementPress(Element& pressed) {
    if (pressed.is("curtains") || pressed.is("rail") || (pressed.is("light") && flag("curtainsClosed")))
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
    if (!closing) {
        setFlag("leftCurtainClosed", false);
        setFlag("rightCurtainClosed", false);
    }
    Audio_PlaySound("showerCurtain");
}

void Bathroom::toggleHalf(const std::string& closedFlag) const {
    const bool closing = !flag(closedFlag);
    setFlag(closedFlag, closing);
    if (!closing)
        setFlag("curtainsClosed", false);
    Audio_PlaySound("showerCurtain");
}

void Bathroom::updateVisuals() {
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
    show("mirror", open);
    // Touches go through to the wall and the taps wherever no curtain is drawn.
    show("curtains", !open || left || right);
    show("taps", open && !left);
}

void Bathroom::updateLightVisual() {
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
    setFlag("lightEnabled", true, notes);
    show("redLight" + curtainVariant());
    blink(blinks);
}

void Bathroom::blink(int remaining) {
    show("yellowLights" + curtainVariant());
    Audio_PlaySound("lightBeep");
    after(blinkOn, [this, remaining] {
        hideLights("yellowLights");
        // The red bulb stays with the last of them, so that whatever is seen lit can be read from it.
        if (remaining == 1) {
            setFlag("lightEnabled", false, notes);
            hideLights("redLight");
        }
    });
    if (remaining > 1)
        after(blinkCycle, [this, remaining] { blink(remaining - 1); });
}

void BathroomNotes::onActivate() {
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
    if (keysDown_ == required_)
        onCorrectSequence();
}

void BathroomNotes::onCorrectSequence() {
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
