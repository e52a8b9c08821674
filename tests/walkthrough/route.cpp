/*
 * Spells out a complete playthrough as an ordered list of steps, each a function that drives the
 * Player. The groundwork gathers items and readings, and then four unlockers free the locks of the
 * door, in an order that depends on which is to be last. Steps hand nothing to each other
 * directly: what one picks up, a later one uses from the inventory, so their order matters. Most
 * ignore whether a reveal was interrupted, because walkTo finds its way from wherever the player
 * was left. Callers run startNewGame first, then the steps, then watchEnding.
 */
#include "walkthrough/route.hpp"

#include "game/prelude.hpp"
#include "game/solutions/bathroom.hpp"
#include "game/solutions/bedroom.hpp"
#include "game/solutions/computer.hpp"
#include "game/solutions/corridor1.hpp"
#include "game/solutions/corridor2.hpp"
#include "game/solutions/kitchen.hpp"
#include "game/solutions/left_wing.hpp"
#include "game/solutions/main_room.hpp"
#include "game/solutions/right_room.hpp"
#include "game/solutions/right_wing.hpp"
#include "game/solutions/stairs.hpp"
#include "platform/base/maths.hpp"

namespace game::test {
namespace {

using namespace solutions;

void padlock(Player& player) {
    player.lookAt({"stairsDoorSign", "kitchenPipeClue"});
    player.walkTo("corridor2HatchDoorPadlock");
    player.solve(solvePadlock);
}

void shapes(Player& player) {
    player.lookAt({"warRoomChalkBoard"});
    player.walkTo("corridor2RightShapePuzzle");
    // The scene is named because the items lie there: after an interruption solve walks to it, so
    // the loop below can go on. The screwdriver is for vent and the jar for glow.
    player.solve(solveShapePuzzle, "corridor2RightShapePuzzleOpen");
    for (const char* item : {"screwdriver", "jar", "woodenPiece1"})
        player.take(item);
}

void password(Player& player) {
    player.lookAt({"kitchenBlueNote", "mainRoomComputerQuote"});
    player.walkTo("mainRoomComputerScreen");
    // Done once here; date and overrideCode later come to the same terminal without logging in.
    logIn(player);
    awaitPrompt(player);
}

// Must come before the steps that enter the bedroom, which lies behind the same exit as this lock.
void rowLock(Player& player) {
    player.lookAt({"corridor2MidPipeRoomAbacus"});
    player.walkTo("corridor1BedroomLock");
    player.solve(solveRowLock);
}

void looseBrick(Player& player) {
    player.walkTo("mainRoomPhone");
    // The element is called "plug" both here and at the bed, where the light is put in again. The
    // crowbar is for glow, and the half advert waits for its other half from vent.
    player.take("nightLight", "plug");
    player.walkTo("bedroomBed");
    player.use("nightLight", "plug");
    player.press("looseBrick");
    player.take("crowbar");
    player.take("advertLeft", "advert");
}

void ladder(Player& player) {
    player.walkTo("mainRoomComputer");
    // One press goes ahead of the one in take, which must already yield the wrench.
    player.press("drawerHotspot");
    player.take("wrench", "drawerHotspot");
    player.walkTo("bedroom");
    player.use("wrench", "ladderLight");
}

void vent(Player& player) {
    player.walkTo("bedroomDrawersVent");
    player.use("screwdriver", "vent");
    player.take("advertRight", "advert");
}

void bathroomKeys(Player& player) {
    player.lookAt({"bedroomPianoPoster"});
    player.walkTo("bathroomNotes");
    player.solve(solveBathroomKeys);
    player.transcript.comment("Watch the bulbs");
    // Nothing is tapped meanwhile, so the bulbs can play to their end.
    player.pilot->wait(6000);
}

void safe(Player& player) {
    player.walkTo("corridor1");
    // The picture frame is dealt with before the walk, which presses the safe in this scene.
    player.press("frame");
    player.walkTo("corridor1SafeDial");
    player.solve(solveSafe, "corridor1SafeOpen");
    player.take("glassPlate");
}

void letterRings(Player& player) {
    player.lookAt({"bathroomWall", "bedroomBedHole", "bedroomTopBunk"});
    player.walkTo("bedroomTopBunkLetterPuzzle");
    player.solve(solveLetterRings, "bedroomTopBunkLetterPuzzleOpen");
    // The phone box is kept until radiationBox.
    player.take("phoneBox");
    player.take("woodenPiece2");
}

void advert(Player& player) {
    player.combine("advertLeft", "advertRight");
}

void telephone(Player& player) {
    player.walkTo("mainRoomPhoneDial");
    player.solve(solveTelephone, "mainRoomPhone");
    // An interrupted reveal may have left the drawer either way, so it is pressed only while the
    // flag says that it is not open.
    if (!Scene_GetFlag("drawerOpen"))
        player.press("drawer");
    player.take("key", "keyDark");
}

void pantry(Player& player) {
    player.walkTo("corridor2Left");
    // Presses the door only if the reveal was cut short and the door does not stand open already.
    if (!player.solve(unlockPantry, "corridor2Left") && !player.isShown("doorOpen"))
        player.press("door");
}

void microwave(Player& player) {
    player.lookAt({"corridor2PantryInventory", "kitchenMicrowaveSticker"});
    player.walkTo("kitchenMicrowaveButtons");
    player.solve(solveMicrowave, "kitchenMicrowaveOpen");
    player.take("poem");
    player.take("woodenPiece3");
}

void animalBox(Player& player) {
    player.walkTo("bedroomBedBook");
    // With no element named, the poem goes on the background, here the open book.
    player.use("poem");
    player.walkTo("bedroomAnimalBox");
    player.solve(solveAnimalBox, "bedroomAnimalBoxOpen");
    player.take("alien");
    player.take("woodenPiece4");
}

void keypad(Player& player) {
    player.walkTo("corridor2LeftShip");
    // The lights seen at the ship are the keys to press, so both halves belong in one step.
    const std::vector<int> lights = seatAlien(player);
    player.walkTo("corridor2RightRoomKeypad");
    pressKeypadKeys(player, lights);
    // Left alone, the game brings the player into the room by itself. After an interruption nobody
    // waits for that, and the next walk finds the way in.
    if (!player.mayInterrupt(2500))
        player.arriveAt("corridor2RightRoom");
    player.walkTo("corridor2RightRoomDesk");
    takeFakeBook(player);
}

void globe(Player& player) {
    player.lookAt({"mainRoomSymbol", "stairsSymbol"});
    player.walkTo("mainRoomComputerDiary");
    // The glass plate comes from safe, and the diary is read only once it lies on it.
    player.use("glassPlate", "diary");
    readDiary(player);
    player.lookAt({"corridor2LeftSymbol"});
    player.walkTo("corridor2LeftGlobeLock");
    player.solve(solveGlobeLock);
    player.walkTo("corridor2LeftGlobe");
    player.take("vodka", "bottle");
}

void wetSponge(Player& player) {
    player.walkTo("kitchenSink");
    player.take("sponge");
    // Makes the wet sponge that window uses.
    player.combine("vodka", "sponge");
}

void window(Player& player) {
    player.walkTo("stairsDoor");
    player.use("wetSponge", "window");
    player.lookAt({"stairsDoorWindow"});
}

void glow(Player& player) {
    player.walkTo("stairsBottom");
    // The crowbar has to go first, as the jar is then used on the same barrel. topFloor needs the
    // glowing jar that results.
    player.use("crowbar", "barrel");
    player.use("jar", "barrel");
}

void topFloor(Player& player) {
    player.walkTo("endRoom");
    // The ladder must be up before the walk, which enters the top floor from this scene.
    player.use("ladder", "brackets");
    player.walkTo("endRoomTopFloor");
    player.use("jarGlow");
}

void brothers(Player& player) {
    player.lookAt({"endRoomBottomFloor", "endRoomBottomFloorRiddle"});
    player.walkTo("endRoomBottomFloorPuzzle");
    // After an interruption the player stands at the hatch instead of the box, and so waits,
    // presses the background and walks on to the box, where both items are taken.
    if (!player.solve(solveBrothers, "endRoomTopFloorHatch")) {
        player.pilot->wait(4600);
        player.press("background");
        player.walkTo("endRoomTopFloorHatchBox");
    }
    player.take("largeWeight");
    player.take("woodenPiece5");
}

void clocks(Player& player) {
    player.lookAt({"endRoomTopFloorPoster"});
    player.walkTo("mainRoomPhone");
    player.take("magnifyingGlass", "magnifyDark");
    player.walkTo("kitchenFruit");
    // Shows a scene that lingerOverItem does not return to after an interruption, since only this
    // item leads there.
    player.use("magnifyingGlass", "apple");
    player.walkTo("warRoomClocks");
    player.solve(solveClocks);
    player.walkTo("warRoomHatch");
    player.take("floppyDisk", "floppy");
    player.take("dial");
}

void television(Player& player) {
    player.lookAt({"mainRoomCoffeeTableBook"});
    player.walkTo("mainRoomTV");
    player.use("dial", "missingDial");
    // Called directly and not through Player::solve, so the reveal hook is not set while it runs.
    solveTelevision(player);
}

void woodenBox(Player& player) {
    player.walkTo("mainRoomWoodenBox");
    // Needs the five wooden pieces, which shapes, letterRings, microwave, animalBox and brothers
    // have collected by now.
    solveWoodenBox(player);
    player.take("starKey", "key");
}

void co2Reading(Player& player) {
    player.walkTo("corridor2RightCrate");
    player.take("smallWeight");
    player.walkTo("corridor2MidPipeRoomScales");
    // Weighs one at a time, taking each off before the next goes on. The names on the scales are
    // built from the item, such as "smallWeightHotspot".
    for (const std::string weight : {"smallWeight", "largeWeight"}) {
        player.use(weight, "scales");
        player.take(weight, weight + "Hotspot");
    }
    player.lookAt({"corridor2MidPipeRoomPipes"});
    player.walkTo("stairsRadBoxLocked");
    // Opens the box for good, so o2Reading and radiationBox can walk straight to their panels and
    // must come later.
    player.use("starKey");
    player.walkTo("stairsRadBoxCO2");
    solveCo2Panel(player);
}

void o2Reading(Player& player) {
    player.walkTo("bedroomDrawers");
    player.press("drawerOpen");
    player.take("pressureGauge", "gauge");
    player.walkTo("corridor2RightOxygen");
    player.use("pressureGauge", "thread");
    player.walkTo("stairsRadBoxO2");
    solveO2Panel(player);
}

/// Follows the game to the door and back to where the lock was freed, unless the door opens.
void watchTheDoor(Player& player) {
    // A staged moment: a player with an interruption hook may leave here, and whether the door
    // opens is then found out by a later visit.
    if (player.mayInterrupt(6000))
        return;
    const auto isEnding = [&] { return player.sceneName() == "cutscene"; };
    player.waitUntil([&] { return isEnding() || player.sceneName() == "stairsDoor"; }, 10'000);
    // Leaving the door means either the film or the way back. If the film runs already, this
    // returns at once.
    player.waitUntil([&] { return player.sceneName() != "stairsDoor"; }, 10'000);
    if (!isEnding())
        player.listen();
}

void date(Player& player) {
    player.lookAt({"corridor1SafeNote", "mainRoomLeftCalendar"});
    player.walkTo("mainRoomComputerScreen");
    // If the reveal was cut short, there may be no trip to the door to follow.
    if (player.solve(solveDate))
        watchTheDoor(player);
}

void overrideCode(Player& player) {
    constexpr double frequencyOnTheWindow = 95.4;
    player.walkTo("bedroomRadio");
    // 95.4 lies 7.4 into the band of 20 between 88 and 108, which is 0.37 of the way.
    tuneRadio(player, true, maths::mapRange(frequencyOnTheWindow, 88, 108));
    EXPECT_THAT(player.message(), ::testing::HasSubstr(Language_Translate("Radio_Track_Square")));
    player.lookAt({"warRoomMap"});
    player.walkTo("mainRoomComputer");
    player.use("floppyDisk", "computer");
    player.walkTo("mainRoomComputerScreen");
    if (player.solve(solveOverride))
        return watchTheDoor(player);
    // An override that was left while it was being typed opens its lock only when it is run again, this time to its
    // end.
    if (!Scene_GetFlag("computerCodeEnteredCorrectly", "mainRoomComputer")) {
        // The hook is off for the second run, so that it reaches its end, and back on before the
        // door, which may be interrupted like any other.
        const auto paused = std::exchange(player.interruption, nullptr);
        player.walkTo("mainRoomComputerScreen");
        player.solve(solveOverride);
        player.interruption = paused;
        watchTheDoor(player);
    }
}

void bookcase(Player& player) {
    player.walkTo("corridor1Bookcase");
    player.use("fakeBook", "missingBook");
    player.solve(solveBookcase, "corridor1Bookcase");
    // The next walk presses "openDoor" by name, so it has to be visible first.
    player.waitUntil([&] { return player.isShown("openDoor"); }, 5000);
    player.walkTo("corridor1BookcaseOpen");
    player.press("lever");
    watchTheDoor(player);
}

void radiationBox(Player& player) {
    player.walkTo("corridor2PantryWindow");
    placePhoneBox(player);
    player.lookAt({"corridor2RightRoomDeskBlueprint"});
    player.walkTo("stairsRadBoxRad");
    solveRadiationPanel(player);
    watchTheDoor(player);
}

// Keep each step behind those that supply its items: vent needs the screwdriver from shapes,
// advert needs both halves, television the dial from clocks.
const std::vector<Step> groundwork = {
    {{"padlock"}, padlock},
    {{"shapes"}, shapes},
    {{"password"}, password},
    {{"rowLock"}, rowLock},
    {{"looseBrick"}, looseBrick},
    {{"ladder"}, ladder},
    {{"vent"}, vent},
    {{"bathroomKeys"}, bathroomKeys},
    {{"safe"}, safe},
    {{"letterRings"}, letterRings},
    {{"advert"}, advert},
    {{"telephone"}, telephone},
    {{"pantry"}, pantry},
    {{"microwave"}, microwave},
    {{"animalBox"}, animalBox},
    {{"keypad"}, keypad},
    {{"globe"}, globe},
    {{"wetSponge"}, wetSponge},
    {{"window"}, window},
    {{"glow"}, glow},
    {{"topFloor"}, topFloor},
    {{"brothers"}, brothers},
    {{"clocks"}, clocks},
    {{"television"}, television},
    {{"woodenBox"}, woodenBox},
    {{"co2Reading"}, co2Reading},
    {{"o2Reading"}, o2Reading},
};

// The first name of each is what routeEndingWith looks for, and the order here is the cycle that
// it turns.
const std::vector<Step> unlockers = {
    {{"date"}, date},
    {{"override"}, overrideCode},
    {{"bookcase"}, bookcase},
    {{"radiationBox", "radiationReading"}, radiationBox},
};

} // namespace

void startNewGame(Player& player, int language) {
    player.transcript.heading("The front end and the opening");
    player.waitUntil([&] { return player.sceneName() == "languageSelection"; });
    player.pilot->wait(1000);
    player.tap("language", language);
    player.waitUntil([&] { return player.sceneName() == "cutscene"; });
    // Breaks in on the opening film if the player has a hook. Either way the wait below ends in
    // the main room.
    player.mayInterrupt(20'000);
    player.arriveAt("mainRoom");
}

// The steps after the chosen one come first, then those from the start up to it. "override" gives
// bookcase, radiationBox, date, override. The name must be the first name of an unlocker, since
// the position after it is used without a check.
std::vector<Step> routeEndingWith(const std::string& unlocker) {
    std::vector<Step> route = groundwork;
    const auto last = std::ranges::find(unlockers, unlocker, [](const Step& step) { return step.puzzles.front(); });
    std::ranges::rotate_copy(unlockers, last + 1, std::back_inserter(route));
    // The last lock also opens the door, so its step counts for the way out. The route is a copy,
    // and the shared lists stay as they are.
    route.back().puzzles.emplace_back("wayOut");
    return route;
}

void watchEnding(Player& player) {
    player.transcript.heading("The ending and the credits");
    // The order matters: the credits must be seen before the menu, and each has its own time
    // limit.
    for (const char* scene : {"endCredits", "mainMenu"})
        player.waitUntil([&] { return player.sceneName() == scene; }, 120'000);
    player.pilot->wait(1000);
}

} // namespace game::test
