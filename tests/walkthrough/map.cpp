/*
 * Keeps the scenes as a tree rooted in the main room and works out the way down to any one of
 * them. The table lists children under their parent, while waysTo starts at the child, so it
 * searches for the parent and repeats this up to the root. Player::walkTo uses the result both to
 * see how far it must back out and to know which exits to press.
 */
#include "walkthrough/map.hpp"

#include <map>
#include <stdexcept>

namespace game::test {
namespace {

// The key is the parent, and a multimap lets its ways be spread over several entries. Two ways may
// share an exit, as "stairsRadBoxLocked" and "stairsRadBox" share "box"; the state of the game
// decides which one opens, and Player::enter throws if it is the other. List a scene under one
// parent only, since the first match wins, and never below itself, since waysTo would then recurse
// without end.
const std::multimap<std::string, std::vector<Way>> waysFrom = {
    {"mainRoom", {{"mainRoomLeft"}, {"kitchen"}, {"corridor1"}, {"mainRoomPhone"}, {"mainRoomTV"}}},
    {"mainRoom", {{"mainRoomCoffeeTable"}, {"mainRoomSymbol"}}},
    {"mainRoomCoffeeTable", {{"mainRoomCoffeeTableBook"}, {"mainRoomWoodenBox", "woodenBox"}}},
    {"mainRoomPhone", {{"mainRoomPhoneDial"}}},
    {"kitchen", {{"kitchenBlueNote"}, {"kitchenPipeClue"}, {"kitchenFruit"}, {"kitchenSink"}, {"kitchenMicrowave"}}},
    {"kitchenMicrowave", {{"kitchenMicrowaveButtons"}, {"kitchenMicrowaveSticker"}}},
    {"kitchenMicrowave", {{"kitchenMicrowaveOpen", "screen"}}},

    {"mainRoomLeft", {{"mainRoomComputer"}, {"mainRoomLeftCalendar"}, {"stairsBottom"}}},
    {"mainRoomComputer", {{"mainRoomComputerMid"}, {"mainRoomComputerDiary"}}},
    {"mainRoomComputerMid", {{"mainRoomComputerScreen"}, {"mainRoomComputerQuote"}}},
    {"stairsBottom", {{"stairsMid"}, {"stairsRadBoxLocked", "box"}, {"stairsRadBox", "box"}}},
    {"stairsRadBox", {{"stairsRadBoxCO2"}, {"stairsRadBoxO2"}, {"stairsRadBoxRad"}}},
    {"stairsMid", {{"stairsDoor"}, {"stairsSymbol"}}},
    {"stairsDoor", {{"stairsDoorSign"}, {"stairsDoorWindow", "window"}}},

    {"corridor1", {{"corridor1BedroomLock", "left"}, {"bedroom", "left"}}},
    {"corridor1", {{"corridor1Bookcase"}, {"corridor1Safe"}, {"corridor2"}}},
    {"corridor1Bookcase", {{"corridor1BookcaseOpen", "openDoor"}}},
    {"corridor1Safe", {{"corridor1SafeDial", "safe"}, {"corridor1SafeOpen", "safe"}}},
    {"corridor1SafeOpen", {{"corridor1SafeNote"}}},

    {"bedroom", {{"bedroomBed"}, {"bedroomTopBunkFar"}, {"bedroomPiano"}, {"bedroomDrawers"}}},
    {"bedroom", {{"bedroomAnimalBox", "animalBox"}, {"bedroomAnimalBoxOpen", "animalBox"}}},
    {"bedroomBed", {{"bedroomBedBook"}, {"bedroomBedHole", "looseBrick"}}},
    {"bedroomPiano", {{"bedroomPianoPoster"}}},
    {"bedroomDrawers", {{"bedroomRadio"}, {"bedroomDrawersVent"}}},
    {"bedroomTopBunkFar", {{"bedroomTopBunk"}, {"bedroomTopBunkLetterPuzzle", "letterPuzzle"}}},
    {"bedroomTopBunkFar", {{"bedroomTopBunkLetterPuzzleOpen", "letterPuzzle"}}},

    {"corridor2", {{"bathroom"}, {"corridor2HatchDoor"}, {"corridor2End"}}},
    {"corridor2", {{"corridor2RightRoomKeypad", "right"}, {"corridor2RightRoom", "right"}}},
    {"bathroom", {{"bathroomNotes", "light"}, {"bathroomWall"}}},
    {"corridor2HatchDoor", {{"corridor2HatchDoorPadlock", "door"}, {"corridor2MidPipeRoom", "door"}}},
    {"corridor2MidPipeRoom",
     {{"corridor2MidPipeRoomAbacus"}, {"corridor2MidPipeRoomScales"}, {"corridor2MidPipeRoomPipes"}}},
    {"corridor2RightRoom", {{"corridor2RightRoomDesk"}}},
    {"corridor2RightRoomDesk", {{"corridor2RightRoomDeskBlueprint"}}},

    {"corridor2End", {{"corridor2Left"}, {"endRoom"}, {"corridor2Right"}}},
    {"endRoom", {{"endRoomBottomFloor"}, {"endRoomBottomFloorPuzzle"}, {"endRoomTopFloor", "topFloor"}}},
    {"endRoomBottomFloorPuzzle", {{"endRoomBottomFloorRiddle"}}},
    {"endRoomTopFloor", {{"endRoomTopFloorPoster", "poster"}, {"endRoomTopFloorPuzzle", "puzzle"}}},
    {"endRoomTopFloorPuzzle", {{"endRoomTopFloorHatch"}}},
    {"endRoomTopFloorHatch", {{"endRoomTopFloorHatchBox", "boxOpen"}}},

    {"corridor2Left", {{"corridor2LeftGlobeLock", "globe"}, {"corridor2LeftGlobe", "globe"}}},
    {"corridor2Left", {{"corridor2LeftShip"}, {"corridor2LeftSymbol"}, {"corridor2Pantry", "door"}}},
    {"corridor2Pantry", {{"corridor2PantryWindow"}}},
    {"corridor2PantryWindow", {{"corridor2PantryInventory"}}},

    {"corridor2Right",
     {{"corridor2RightShapePuzzle", "shapePuzzle"}, {"corridor2RightShapePuzzleOpen", "shapePuzzle"}}},
    {"corridor2Right", {{"corridor2RightOxygen"}, {"corridor2RightCrate"}, {"warRoom"}}},
    {"warRoom", {{"warRoomClocks"}, {"warRoomChalkBoard"}, {"warRoomMap"}}},
    {"warRoomClocks", {{"warRoomHatch"}}},
};

} // namespace

// The steps come out in walking order, without the main room. For "kitchenMicrowaveOpen" the
// search finds the parent "kitchenMicrowave", then "kitchen", then the root, and returns kitchen,
// kitchenMicrowave, kitchenMicrowaveOpen, the last with the exit "screen".
std::vector<Way> waysTo(const std::string& scene) {
    // The root ends the recursion. It is nobody's child in the table, so without this line each
    // search would run on to the throw.
    if (scene == "mainRoom")
        return {};
    for (const auto& [from, ways] : waysFrom) {
        for (const Way& way : ways) {
            if (way.scene != scene)
                continue;
            // The parent's path has to be complete before this way is added, or the order would be
            // reversed.
            std::vector<Way> path = waysTo(from);
            path.push_back(way);
            return path;
        }
    }
    // Reached from a nested call too, so the name can be that of a parent that is itself not
    // listed as a way, rather than the scene first asked for.
    throw std::runtime_error(scene + " is not on the map");
}

} // namespace game::test
