#pragma once

#include "support/game_session.hpp"

namespace game::test {

using adventure::test::GameSession;

/// By the keys' values: "FISH", "7", "plus".
void pressMicrowaveKeys(GameSession& player, const std::vector<std::string>& values);
void enterMicrowaveCount(GameSession& player, const std::string& mode, int count);
/// From the keypad; ends at the open oven.
void solveMicrowave(GameSession& player);

} // namespace game::test
