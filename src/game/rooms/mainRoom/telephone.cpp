/*
 * Runs the phone table and its rotary dial. The table works out from two flags whether the night
 * light is plugged in, and redraws its light or dark pictures after each change. The dial turns
 * with the finger that holds a hole, enters the digit only if the stop was passed, and checks what
 * has been dialled when the disc is back at rest. The right number leaves drawerJustUnlocked on
 * the table's scene and returns there, where the drawer opens.
 */
#include "game/rooms/mainRoom/telephone.hpp"

#include "game/objects/walkie_talkie.hpp"
#include "game/patterns/touches.hpp"

namespace game {
namespace {

constexpr const char* table = "mainRoomPhone";
constexpr double degreesPerTick = 30;
/// The first hole lies straight down, so a finger in its right half has a bearing beyond this one.
constexpr double behindFirstHole = 335;

} // namespace

bool isNightLightAtPhoneTable() {
    // With neither flag set, the light is in its first place, the socket. After that plugIn keeps
    // the two flags opposite.
    return !Scene_GetFlag("nightLightRemoved", table) || Scene_GetFlag("nightLightReplaced", table);
}

void PhoneTable::onActivate() {
    setFlag("drawerOpen", false);
    updateVisual();
    // The table has already been drawn with the drawer shut, so the player sees it closed until
    // the sound and the redraw at 500.
    if (takeFlag("drawerJustUnlocked")) {
        setFlag("drawerUnlocked");
        setFlag("drawerOpen");
        after(500, [this] {
            Audio_PlaySound("drawerOpen");
            updateVisual();
        });
    }
    NearTelevision::onActivate();
}

// The glass and the key each have a light and a dark element, such as magnifyLight and
// magnifyDark, so they are matched by the start of the name.
void PhoneTable::onElementPress(Element& pressed) {
    if (pressed.is("plug"))
        pressPlug();
    else if (pressed.is("drawer"))
        pressDrawer();
    else if (pressed.getName().starts_with("magnify"))
        take("magnifyingGlass");
    else if (pressed.getName().starts_with("key") && flag("drawerOpen"))
        take("key");
}

ItemUse PhoneTable::onItemUse(Element& target, const Item& item) {
    if (item.id != "nightLight" || !target.is("plug"))
        return {};
    Audio_PlaySound("nightLightIn");
    Inventory_RemoveItem(item.id);
    plugIn(true);
    return true;
}

void PhoneTable::updateVisual() const {
    const bool isLit = isNightLightAtPhoneTable();
    // Shows one picture of the pair, chosen by the night light, or neither if the thing is not
    // visible.
    const auto showVariant = [&](const std::string& stem, bool visible) {
        show(stem + "Light", visible && isLit);
        show(stem + "Dark", visible && !isLit);
    };
    const bool isOpen = static_cast<bool>(flag("drawerOpen"));
    showVariant("back", true);
    showVariant("magnify", !Inventory_HasItemBeenPickedUp("magnifyingGlass"));
    showVariant("drawer", isOpen);
    showVariant("key", isOpen && !Inventory_HasItemBeenPickedUp("key"));
}

void PhoneTable::pressPlug() const {
    if (!isNightLightAtPhoneTable()) {
        Hud_CreateMessage("Description_PlugSocket", 5000);
        return;
    }
    plugIn(false);
    Inventory_AddItem("nightLight");
}

void PhoneTable::pressDrawer() const {
    if (!flag("drawerUnlocked")) {
        Audio_PlaySound("genericDoorLocked");
        Hud_CreateMessage("Description_MainRoom_PhoneDrawer", 3000);
        return;
    }
    const bool opens = !flag("drawerOpen");
    setFlag("drawerOpen", opens);
    Audio_PlaySound(opens ? "drawerOpen" : "drawerClose");
    updateVisual();
}

void PhoneTable::take(const std::string& item) const {
    // Keeps a second press from adding the item again.
    if (Inventory_HasItemBeenPickedUp(item))
        return;
    Inventory_AddItem(item);
    updateVisual();
}

void PhoneTable::plugIn(bool plugged) const {
    setFlag("nightLightRemoved", !plugged);
    setFlag("nightLightReplaced", plugged);
    updateVisual();
}

void RotaryDial::onActivate() {
    if (cameFrom({table}))
        Audio_PlaySound("phonePickUp");
    // The sound is otherwise stopped when the disc finishes its return, which does not cover
    // leaving the room midway.
    Audio_StopSoundArea("rotaryPhoneReturn");
    buildDisc();
    NearTelevision::onActivate();
}

void RotaryDial::buildDisc() {
    const Point pivot = element("dialerPosition").getPosition();
    disc_ = scene.getVisual()->add<GroupObject>();
    disc_->setPosition(pivot);
    // Positions become relative to the pivot, so that turning the group swings the holes round it.
    const auto mount = [&](Element& part) {
        part.setPosition(part.getPosition() - pivot);
        disc_->insert(part.getVisual());
    };
    mount(element("dial"));
    for (Element* hole : elements("digit")) {
        // The angle must be read before mount changes the hole's position. The first hole gets -1
        // instead of a measured angle, so that even a bearing of 0 counts as past it; the order of
        // the holes therefore matters.
        const double angle = restAngles_.empty() ? -1 : Utils::getAngleBetweenEx(pivot, hole->getPosition());
        restAngles_[hole] = angle;
        mount(*hole);
    }
}

void RotaryDial::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!touched.is("digit") || isReturning_)
        return;
    const Grip now = grip(touched, touch);
    if (now == Grip::Taken) {
        held_ = &touched;
        reachedStop_ = false;
    }
    // Only the hole that was taken can turn the disc or enter a digit.
    if (held_ != &touched)
        return;
    if (now == Grip::Moved) {
        turn(touched, touch.position());
    } else if (now == Grip::Released) {
        const int digit = touched.field("value").valueOr(0);
        // Letting go before the stop enters nothing, but the disc still returns. This must come
        // before resetDialer, which clears reachedStop_.
        if (reachedStop_)
            onNumberInput(digit);
        resetDialer(digit);
    }
}

void RotaryDial::turn(const Element& hole, Point finger) {
    const double bearing = Utils::getAngleBetweenEx(disc_->position(), finger);
    const double rest = restAngles_.at(&hole);
    const double stop = data("lockRotation").valueOr(300.0);
    // The disc cannot be pushed back past its rest. The second test covers a finger just behind
    // the first hole: a bearing of 350 would otherwise throw the disc straight to the stop.
    if (bearing <= rest || (bearing > behindFirstHole && rest + disc_->rotation < 180))
        return;
    // With a rest of 60 and a stop of 300, a bearing of 200 turns the disc by 140, and one of 320
    // is held at 240.
    disc_->rotation = std::min(bearing, stop) - rest;
    const int sector = static_cast<int>(bearing / degreesPerTick);
    // Sounds once for each change of sector: moving from 89 to 91 goes from sector 2 to 3. The
    // first move after a reset also sounds, as sector_ is empty.
    if (std::exchange(sector_, sector) != sector)
        Audio_PlayRandomSoundFromGroup("rotaryPhoneDial");
    if (bearing > stop && !std::exchange(reachedStop_, true))
        Audio_PlaySound("rotaryPhoneLock");
}

void RotaryDial::resetDialer(int digit) {
    held_ = nullptr;
    sector_.reset();
    reachedStop_ = false;
    // Touches are refused until the animation ends, so a new digit cannot start on a moving disc.
    isReturning_ = true;
    Audio_PlaySoundArea("rotaryPhoneReturn", true);
    // Lower digits take longer: with a resetTime of 100, a 9 returns in 100, a 1 in 900 and a 0 in
    // 1000.
    const double time = data("resetTime").valueOr(0.0) * (10 - digit);
    animate(disc_, {.time = time, .rotation = 0, .onComplete = [this] {
                        Audio_PlaySound("rotaryPhoneClick");
                        Audio_StopSoundArea("rotaryPhoneReturn");
                        isReturning_ = false;
                        checkNumber();
                    }});
}

void RotaryDial::checkNumber() {
    const auto hasDialled = [this](std::string_view key) {
        const auto number = data(key).as<std::string>();
        // Only the end has to match, so wrong digits before it do no harm: 912 matches a number of
        // 12. A number absent from the data matches nothing.
        return number && dialled_.ends_with(*number);
    };
    if (hasDialled("requiredNumber") && !flag("phoneComplete"))
        onCorrectNumber();
    else if (hasDialled("radioNumber"))
        onCorrectRadioNumber();
}

void RotaryDial::onCorrectNumber() {
    for (const char* advert : {"advert", "advertLeft", "advertRight"})
        Inventory_RemoveItem(advert);
    setFlag("drawerJustUnlocked", true, table);
    setFlag("phoneComplete");
    Audio_PlaySound("genericSmallDoorUnlock");
    // Emptied so that the same digits cannot count towards another match.
    dialled_.clear();
    leaveAfter(500, table);
}

void RotaryDial::onCorrectRadioNumber() {
    dialled_.clear();
    // The digits are cleared even if there is no walkie-talkie to hold the conversation.
    if (WalkieTalkie* walkieTalkie = findWalkieTalkie())
        walkieTalkie->doConversation("radioPhone");
}

} // namespace game
