/*
 * Runs two walls of stones and the hatch they open. A press flips one stone's flag, redraws the
 * wall and compares both walls, each of which must show the pattern the other started with. The
 * wall that completes the pair sets hatchJustUnlocked and changes the scene; the hatch room takes
 * that flag, sets hatchUnlocked and raises the door once. As a wall reads the other's flags by
 * alias, either one can be finished last.
 */
#include "game/rooms/corridor2/brothers.hpp"

#include "game/patterns/touches.hpp"

namespace game {
namespace {

constexpr const char* topFloor = "endRoomTopFloor";

std::string stoneFlag(int stone) {
    return numbered("button", stone, "Pressed");
}

/// Nothing for the reset stone, or for what is no stone at all.
std::optional<int> numberOf(const Element& stone) {
    return stone.is("button") ? stone.field("value").as<int>() : std::nullopt;
}

} // namespace

// For "bottom" this gives endRoomBottomFloorPuzzle, which is both the scene and the alias its
// flags are kept under.
std::string stoneWallAlias(const std::string& floor) {
    return "endRoom" + Utils::capitaliseFirstLetterOfString(floor) + "FloorPuzzle";
}

void FloorWall::onActivate() {
    showIf("hatchOpen", flag("hatchUnlocked", topFloor));
    showIf("boxOpen", flag("boxOpen", "endRoomTopFloorHatch"));
    if (!flag("buttonsSet")) {
        loadInitialValues();
        return;
    }
    // A stone that looks released must also count as released, whatever a foreign save holds.
    for (int stone = 1; stone <= std::ssize(startingPattern(floor_)); ++stone)
        setFlag(stoneFlag(stone), flag(stoneFlag(stone)) == 1 ? 1 : 0);
    updateButtonVisuals();
}

void FloorWall::onElementPress(Element& pressed) {
    const auto stone = numberOf(pressed);
    if (!stone)
        return;
    const bool goesIn = flag(stoneFlag(*stone)) != 1;
    setFlag(stoneFlag(*stone), goesIn ? 1 : 0);
    Audio_PlaySound(goesIn ? "rockButtonIn" : "rockButtonOut");
    updateButtonVisuals();
    checkCurrentValues();
}

void FloorWall::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (touched.field("value") != "reset")
        return;
    // The start of the touch only gives the sound and, once for both walls together, the hint; the
    // stones go back when the click counts.
    if (clickInvisibleButton(touched, touch)) {
        loadInitialValues();
        Audio_PlaySound("rockButtonOut");
    } else if (touch.phase == TouchPhase::Began) {
        Audio_PlaySound("rockButtonIn");
        if (!flag("resetStonesBefore", "endRoom")) {
            setFlag("resetStonesBefore", true, "endRoom");
            Hud_CreateMessage("Description_EndRoom_BrotherPuzzle_ResetButton", 3000);
        }
    }
}

std::vector<int> FloorWall::startingPattern(const std::string& floor) const {
    return data(floor + "FloorValues").list<int>();
}

// A matching or empty pattern is not enough: the wall must also have been set up by a visit, which
// is what buttonsSet tells.
bool FloorWall::shows(const std::string& floor, const std::vector<int>& pattern) const {
    const std::string alias = stoneWallAlias(floor);
    int stone = 0;
    for (const int wanted : pattern) {
        if (flag(stoneFlag(++stone), alias) != wanted)
            return false;
    }
    return static_cast<bool>(flag("buttonsSet", alias));
}

// Serves the first visit and the reset stone. It does not compare the walls, so the hatch opens
// only through a press on a stone.
void FloorWall::loadInitialValues() const {
    setFlag("buttonsSet");
    int stone = 0;
    for (const int value : startingPattern(floor_))
        setFlag(stoneFlag(++stone), value);
    updateButtonVisuals();
}

// Only the alpha changes, since a released stone must still take the press that pushes it in.
void FloorWall::updateButtonVisuals() const {
    for (const Element* button : elements("button")) {
        if (const auto stone = numberOf(*button))
            button->getVisual()->alpha = flag(stoneFlag(*stone)) == 1 ? 1 : invisibleAlpha;
    }
}

void FloorWall::checkCurrentValues() const {
    if (shows(otherFloor_, startingPattern(floor_)) && shows(floor_, startingPattern(otherFloor_)))
        onAllCorrect();
}

void FloorWall::onAllCorrect() const {
    // Presses during the half second before the scene changes, or after the hatch is open, must
    // not start it all again.
    if (flag("hatchJustUnlocked", topFloor) || flag("hatchUnlocked", topFloor))
        return;
    setFlag("hatchJustUnlocked", true, topFloor);
    leaveAfter(500, "endRoomTopFloorHatch");
}

void BrotherHatch::onActivate() {
    showIf("boxOpen", flag("boxOpen"));
    if (takeFlag("hatchJustUnlocked", topFloor)) {
        setFlag("hatchUnlocked", true, topFloor);
        raiseDoor();
    } else {
        show("door", !flag("hatchUnlocked", topFloor));
    }
}

// The first press once the hatch is unlocked opens the box, whichever element it lands on; later
// ones on the box look inside.
void BrotherHatch::onElementPress(Element& pressed) {
    constexpr double messageTime = 3500;
    if (!flag("hatchUnlocked", topFloor)) {
        Hud_CreateMessage("Description_EndRoom_BottomFloor_BrotherPuzzle_Riddle", messageTime);
    } else if (!flag("boxOpen")) {
        show("boxOpen");
        Audio_PlaySound("brotherBoxOpen");
        setFlag("boxOpen");
        Hud_CreateMessage("Description_EndRoom_BrotherPuzzle_Hatch_Box", messageTime);
    } else if (pressed.is("boxOpen")) {
        Game_ChangeScene("endRoomTopFloorHatchBox");
    }
}

void BrotherHatch::raiseDoor() const {
    constexpr double delay = 500;
    const Element& door = element("door");
    playAfter(delay, "brotherDoorOpening");
    // The door rises by its own height: at y 200 and 120 high, it ends at 80.
    animate(door.getVisual(), {.time = 4000,
                               .delay = delay,
                               .y = door.getPosition().y - door.getBounds().height(),
                               .easing = easing::inOutQuad,
                               .onComplete = [] { Audio_PlaySound("brotherHatchHit"); }});
}

} // namespace game
