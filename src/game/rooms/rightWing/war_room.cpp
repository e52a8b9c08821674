/*
 * Runs the war room's four clocks, from setting their hands to opening the hatch behind the
 * shutter. The hands' positions are flags of the war room, shared by the room, the wall and the
 * editor. Once the editor finds all the clocks right, it marks the reward as due and leads to the
 * room, where the hands spin; the room leads on to the wall, which opens the shutter and marks the
 * reward as shown. That order matters, because each scene picks its state from the flags set by
 * the one before.
 */
#include "game/rooms/rightWing/war_room.hpp"

#include "adventure/elements/controls.hpp"
#include "game/objects/walkie_talkie.hpp"
#include "game/patterns/touches.hpp"
#include "platform/base/random.hpp"
#include "platform/display/image.hpp"

namespace game {
namespace {

constexpr int clockCount = 4;
constexpr int hoursOnFace = 12;
constexpr double degreesPerHour = 30;
constexpr int solvedHours[clockCount] = {3, 7, 10, 5};
constexpr double barsSlide = 1000;

/// One of a clock's two hands. Its position, 1 to 12, is a flag of the war room.
struct Hand {
    const char* element;
    const char* flagEnding;

    std::string flag(int clock) const { return numbered("warRoomClock", clock, flagEnding); }
    void store(int clock, int position) const { Scene_SetFlag(flag(clock), position, "warRoom"); }

    std::optional<int> stored(int clock) const {
        return wholeNumberIn(Scene_GetFlag(flag(clock), "warRoom"), 1, hoursOnFace);
    }

    /// A hand that nobody has seen yet stands anywhere.
    int position(int clock) const {
        // Although const, this writes the flag on first use. The random position is then kept, so
        // all the scenes show the same time.
        if (!stored(clock))
            store(clock, rng::integer(1, hoursOnFace));
        return stored(clock).value_or(hoursOnFace);
    }
};

constexpr Hand big{"bigHand", "Big"};
constexpr Hand small{"smallHand", "Small"};

/// The element of each thing in the hatch, and its item.
constexpr std::pair<const char*, const char*> hatchContents[] = {{"floppy", "floppyDisk"}, {"dial", "dial"}};

void showHatchContents(const Scene& scene, bool isOpen) {
    // A thing shows only while the hatch is open and its item has never been picked up.
    for (const auto& [name, item] : hatchContents)
        scene.getElement(name).setVisible(isOpen && !Inventory_HasItemBeenPickedUp(item));
}

// Due from the moment the clocks are solved until ClocksWall takes the flag and opens the shutter.
bool isRewardDue() {
    return static_cast<bool>(Scene_GetFlag("allClocksJustCorrect", "warRoomClocksClock"));
}

bool wasRewardShown() {
    return static_cast<bool>(Scene_GetFlag("allClocksCorrect", "warRoomClocksClock"));
}

} // namespace

void WarRoom::onActivate() {
    // The spin starts over, hands and all, when it was left before its end.
    const bool hasHands = !flag("hatchUnlocked") || isRewardDue();
    for (int clock = 1; clock <= clockCount; ++clock) {
        for (const Hand& hand : {small, big}) {
            Element& picture = element(numbered(hand.element, clock));
            // Position 3 stands at 90 degrees, and 12 at a full 360.
            picture.getVisual()->rotation = hand.position(clock) * degreesPerHour;
            picture.setVisible(hasHands);
        }
    }
    show("hatchOpen", wasRewardShown());
    show("colour", wasRewardShown());
    showHatchContents(scene, wasRewardShown());
    if (!wasRewardShown() && isRewardDue()) {
        setFlag("hatchUnlocked");
        animateClocks();
    }
}

void WarRoom::animateClocks() {
    const auto click = [] { Audio_PlaySound("safeClick"); };
    click();
    // Repeats every 50 ms with no end of its own; lightUp cancels it by this name.
    scene.newTimer(50, click, timer::forever, "clickSound");
    for (int clock = 1; clock <= clockCount; ++clock)
        spinHand(clock);
}

void WarRoom::spinHand(int clock) {
    const double time = data("spinAnimation")["time"].valueOr(0.0);
    const double turns = 360 * data("spinAnimation")["spins"].valueOr(0.0);
    // All the spins last equally long, so the first clock alone reports the end. Otherwise lightUp
    // would run once for each clock.
    const Action onComplete = clock == 1 ? Action([this] { lightUp(); }) : Action();
    animate(element(numbered(big.element, clock)).getVisual(),
            {.time = time, .rotation = turns, .onComplete = onComplete});
    // The small hand turns backwards and ends half a turn away from its stored hour. With 2 spins
    // and hour 3, the target is -720 + 90 - 180 = -810.
    animate(element(numbered(small.element, clock)).getVisual(),
            {.time = time, .rotation = -turns + degreesPerHour * small.position(clock) - 180});
}

void WarRoom::lightUp() {
    scene.cancelTimer("clickSound");
    Audio_PlaySound("clocksLightUp");
    show("colour");
    for (int clock = 1; clock <= clockCount; ++clock) {
        for (const Hand& hand : {small, big})
            hide(numbered(hand.element, clock));
    }
    leaveAfter(500, "warRoomClocks");
}

void ClocksWall::onActivate() {
    drawHands();
    // openShutter marks the reward as shown at once, so the lines after this choice already light
    // the wall and fill the hatch while the shutter is still sliding.
    if (takeFlag("allClocksJustCorrect", "warRoomClocksClock"))
        openShutter();
    else
        show("shutter", !wasRewardShown());
    show("lights", wasRewardShown());
    showHatchContents(scene, wasRewardShown());
}

void ClocksWall::onElementPress(Element& pressed) {
    if (!pressed.is("clock") || wasRewardShown())
        return;
    setFlag("warRoomCurrentClock", pressed.field("index").json(), "warRoom");
    Game_ChangeScene("warRoomClocksClock");
}

void ClocksWall::drawHands() const {
    int clock = 0;
    for (const Element* face : elements("clock")) {
        // Clocks are numbered by the order of their elements, and that number picks both the flags
        // and the picture files.
        ++clock;
        for (const Hand& hand : {small, big}) {
            const auto file = fmt::format("{}{}-{}.png", hand.element, clock, hand.position(clock));
            const Visual picture = display::newImageRect({scene.getLayoutDirectory() + file}, {65, 65});
            picture->setPosition(face->getPosition());
            face->getVisual()->parent()->insert(picture);
        }
    }
}

void ClocksWall::openShutter() {
    setFlag("hatchUnlocked", true, "warRoom");
    setFlag("allClocksCorrect", true, "warRoomClocksClock");
    Audio_PlaySound("clockHatchOpening");
    const Element& shutter = element("shutter");
    animate(shutter.getVisual(), {.time = 1500,
                                  .y = shutter.getPosition().y - shutter.getBounds().height(),
                                  .easing = easing::inOutQuad,
                                  .onComplete = [this] { onShutterOpen(); }});
}

void ClocksWall::onShutterOpen() {
    Audio_PlaySound("phonePlace");
    WalkieTalkie* walkieTalkie = findWalkieTalkie();
    // The editor started the cinematic before the spin. It is stopped here unless the joke is
    // still to be told; then the conversation starts and this method leaves the cinematic alone.
    if (flag("clockJokeHeard", "mainRoom") || !walkieTalkie)
        return Hud_StopCinematic(barsSlide);
    setFlag("clockJokeHeard", true, "mainRoom");
    walkieTalkie->doConversation("clockJoke");
}

void ClockEditor::onActivate() {
    const int clock = wholeNumberIn(flag("warRoomCurrentClock", "warRoom"), 1, clockCount).value_or(1);
    const auto dialFor = [&](const Hand& hand) {
        // The dial gets the same flag and scene that Hand uses, so checkClocks can read a turned
        // hand back through Hand::stored.
        return Dial(element(hand.element), {.rotations = Dial::evenSteps(hoursOnFace, degreesPerHour),
                                            .flag = hand.flag(clock),
                                            .alias = "warRoom",
                                            .initial = hand.position(clock)});
    };
    bigHand_ = dialFor(big);
    smallHand_ = dialFor(small);
    element<Label>("number").setText(std::to_string(clock));
}

void ClockEditor::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!touched.is(big.element) && !touched.is(small.element))
        return;
    const Grip now = grip(touched, touch);
    // The hands must not turn once the clocks are solved: the scene stays up for another 1.5
    // seconds, and a turn would overwrite the positions that onAllCorrect has stored.
    if (isRewardDue() || wasRewardShown())
        return;
    Dial& hand = touched.is(big.element) ? bigHand_ : smallHand_;
    // The hand follows the finger in steps of an hour. The clocks are judged only on release, so
    // passing over the right position does not count.
    if (now == Grip::Moved)
        hand.turnTo(hand.nearest(hand.bearingOf(touch)));
    else if (now == Grip::Released)
        checkClocks();
}

void ClockEditor::checkClocks() {
    if (std::ranges::all_of(std::views::iota(1, clockCount + 1), [this](int clock) { return isClockCorrect(clock); }))
        onAllCorrect();
}

bool ClockEditor::isClockCorrect(int clock) const {
    const Value required = data("requiredSequence")[clock - 1];
    // Both values are positions on the face, not minutes: a big hand at quarter past is 3. A hand
    // with nothing stored, or a missing requirement, which reads as 0, never matches.
    return big.stored(clock) == required["minute"].valueOr(0) && small.stored(clock) == required["hour"].valueOr(0);
}

void ClockEditor::onAllCorrect() {
    for (int clock = 1; clock <= clockCount; ++clock) {
        // Replaces the solution with new times for the spin and the wall: each big hand at 12, the
        // small hands at 3, 7, 10 and 5.
        big.store(clock, hoursOnFace);
        small.store(clock, solvedHours[clock - 1]);
    }
    Inventory_RemoveItem("magnifyingGlass");
    Hud_StartCinematic(barsSlide);
    // Must be set before the scene changes, as WarRoom::onActivate starts the spin only when it
    // finds this flag.
    setFlag("allClocksJustCorrect");
    leaveAfter(1500, "warRoom");
}

void WarRoomHatch::onActivate() {
    // This view goes by hatchUnlocked, which the room sets as the spin begins and the wall sets
    // again as the shutter opens.
    const bool isOpen = static_cast<bool>(flag("hatchUnlocked", "warRoom"));
    show("door", !isOpen);
    showHatchContents(scene, isOpen);
}

void WarRoomHatch::onElementPress(Element& pressed) {
    for (const auto& [name, item] : hatchContents) {
        // The flag is tested again here, so nothing can be taken through a closed door.
        if (pressed.is(name) && flag("hatchUnlocked", "warRoom")) {
            Inventory_AddItem(item);
            pressed.hide();
        }
    }
}

} // namespace game
