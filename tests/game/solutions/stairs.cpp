/*
 * Solves the three panels of the radiation box, with levers dragged round their pivots and needles
 * stepped by buttons. The wanted positions come from each panel's scene data and are turned into
 * angles through its rotations table. solveRadBox chains the panels and leaves after the last
 * press without waiting for what it sets off.
 */
#include "game/solutions/stairs.hpp"

#include "game/prelude.hpp"
#include "game/solutions/turning.hpp"

namespace game::test {
namespace {

// Positions count from 1 and the table from 0, so position 1 reads entry 0.
double rotationOf(int position) {
    return Scene_GetData("rotations")[position - 1].valueOr(0.0);
}

/// Needles cannot pass each other, so whichever is free to move goes first.
void setNeedles(GameSession& player, const std::array<std::string, 2>& names, const std::array<Value, 2>& wanted) {
    // Each round presses at most once for each needle. A needle that was blocked keeps its offset
    // and is tried again next round, after the other has had its turn; one that has arrived is
    // left alone.
    for (int round = 0; round < 9; ++round) {
        for (const int needle : {0, 1}) {
            const double offset =
                rotationOf(wanted[needle].valueOr(1)) - player.element(names[needle]).getVisual()->rotation;
            if (offset != 0)
                stepNeedle(player, needle + 1, offset > 0 ? 1 : -1);
        }
    }
}

} // namespace

void dragLever(GameSession& player, int lever, const std::vector<int>& positions) {
    const Element& slider = player.element(fmt::format("slider{}", lever));
    // The handle lies opposite the direction of the rotation: at rotation 0 it hangs straight
    // down, at bearing 180.
    std::vector<double> bearings{slider.getVisual()->rotation + 180};
    for (const int position : positions)
        bearings.push_back(rotationOf(position) + 180);
    dragRound(player, slider, 125, bearings);
}

void stepNeedle(GameSession& player, int needle, int step) {
    // Needle 1 has buttons 1 (up) and 2 (down), needle 2 has 3 and 4.
    player.tap("button", 2 * needle - (step > 0 ? 1 : 0));
}

void solveCo2Panel(GameSession& player) {
    auto wanted = Scene_GetData("requiredValues").list<int>();
    // Sorting gives lever 1 the lower position in whatever order the data lists them.
    std::ranges::sort(wanted);
    dragLever(player, 1, {wanted[0]});
    dragLever(player, 2, {wanted[1]});
}

void solveO2Panel(GameSession& player) {
    const Value wanted = Scene_GetData("requiredValues");
    setNeedles(player, {"dialRed", "dialBlue"}, {wanted["red"], wanted["blue"]});
}

void solveRadiationPanel(GameSession& player) {
    const Value wanted = Scene_GetData("requiredValues");
    setNeedles(player, {"dial1", "dial2"}, {wanted[0], wanted[1]});
}

void solveRadBox(GameSession& player) {
    const std::pair<const char*, void (*)(GameSession&)> panels[] = {
        {"stairsRadBoxCO2", solveCo2Panel}, {"stairsRadBoxO2", solveO2Panel}, {"stairsRadBoxRad", solveRadiationPanel}};
    for (const auto& [panel, solve] : panels) {
        // The first panel is entered from the box itself; later ones need a step back out of the
        // panel just solved.
        if (player.sceneName() != "stairsRadBox") {
            player.pressHudButton("back");
            player.settle();
        }
        player.tap(panel);
        player.settle();
        solve(player);
    }
}

} // namespace game::test
