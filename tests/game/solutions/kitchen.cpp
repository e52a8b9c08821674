/*
 * Solves the microwave by entering the count that the scene's data requires for each mode, then
 * waits for the open oven.
 */
#include "game/solutions/kitchen.hpp"

#include "game/prelude.hpp"
#include "game/solutions/reveal.hpp"

namespace game::test {

void pressMicrowaveKeys(GameSession& player, const std::vector<std::string>& values) {
    for (const std::string& value : values)
        player.tap(*Scene_GetElementsWithProperty("value", value).at(0));
}

void enterMicrowaveCount(GameSession& player, const std::string& mode, int count) {
    // The mode comes first so that clear acts on its count, and the digits then start afresh.
    pressMicrowaveKeys(player, {mode, "clear"});
    // A count of 12 is pressed as "1" and then "2".
    for (const char digit : std::to_string(count))
        pressMicrowaveKeys(player, {std::string(1, digit)});
}

void solveMicrowave(GameSession& player) {
    const Json required = Scene_GetData("requiredValues").json();
    for (const auto& [mode, count] : json::members(required))
        enterMicrowaveCount(player, mode, count.get<int>());
    beginReveal(1000);
    player.waitUntil([&] { return player.sceneName() == "kitchenMicrowaveOpen"; }, 4000);
    player.settle();
}

} // namespace game::test
