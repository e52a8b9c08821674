/*
 * Solves the main room's telephone, television and wooden box. The phone is dialled by dragging a
 * finger round the dial for each digit, the television's dials are tapped to their positions, and
 * the box is filled from the inventory. Fixed waits at the end give each result time to follow.
 */
#include "game/solutions/main_room.hpp"

#include "game/patterns/room.hpp"
#include "game/solutions/reveal.hpp"

#include <numbers>

namespace game::test {

void turnPhoneDial(GameSession& player, int digit, double bearing) {
    const Point pivot = player.element("dialerPosition").getPosition();
    const Point hole = player.pointOn(*Scene_GetElementsWithProperty("value", digit).at(0));
    const Point arm = hole - pivot;
    const double radius = std::hypot(arm.x, arm.y);
    Point finger = hole;
    player.pilot->down(finger);
    // The hole for 0 is taken to rest at angle 0; the others get their angle from where they lie.
    const double rest = digit == 0 ? 0 : Utils::getAngleBetweenEx(pivot, hole);
    // Eight small moves carry the finger along the arc, where a single one would cut across the
    // dial.
    for (int step = 1; step <= 8; ++step) {
        const double angle = std::lerp(rest, bearing, step / 8.0) * std::numbers::pi / 180;
        // Angle 0 points along positive y from the pivot and 90 along negative x, at the hole's
        // own radius.
        finger = pivot + Point{-radius * std::sin(angle), radius * std::cos(angle)};
        player.pilot->move(finger);
    }
    player.pilot->up(finger);
    // The dial runs back before the next digit: one resetTime for 9, ten for 0, and 50 more.
    player.pilot->wait(Scene_GetData("resetTime").valueOr(0.0) * (10 - digit) + 50);
}

void dialNumber(GameSession& player, const std::string& number) {
    // Ten degrees past the lock rotation makes sure that the turn reaches it.
    const double pastStop = Scene_GetData("lockRotation").valueOr(0.0) + 10;
    for (const char digit : number)
        turnPhoneDial(player, digit - '0', pastStop);
}

void solveTelephone(GameSession& player) {
    dialNumber(player, Scene_GetData("requiredNumber").valueOr(""));
    beginReveal(1000);
    player.waitUntil([&] { return player.sceneName() == "mainRoomPhone"; }, 2000);
    player.settle();
    player.pilot->wait(600);
}

void tuneTelevision(GameSession& player, int dial, int position) {
    const int present = Scene_GetFlag(numbered("dial", dial, "Rotation")).valueOr(1);
    // The dial has 12 positions and turns one way, so from 11 to 2 takes (2 - 11 + 12) % 12 = 3
    // taps.
    for (int presses = (position - present + 12) % 12; presses > 0; --presses)
        player.tap("dial", dial);
}

void solveTelevision(GameSession& player) {
    player.tap("onButton");
    int dial = 0;
    for (const int position : Scene_GetData("requiredSequence").list<int>())
        tuneTelevision(player, ++dial, position);
    player.pilot->wait(600);
}

void solveWoodenBox(GameSession& player) {
    for (const Item& item : Inventory_GetItems()) {
        if (item.id.starts_with("woodenPiece"))
            player.useItem(item.id, "background");
    }
    player.pilot->wait(600);
}

} // namespace game::test
