#pragma once

#include "support/game_session.hpp"

namespace game::test {

using adventure::test::GameSession;

void pressKeypadKeys(GameSession& player, const std::vector<int>& keys);
/// At the keypad; ends in the workshop.
void solveKeypad(GameSession& player);
/// At the workshop's desk: opens the drawer and takes the false book.
void takeFakeBook(GameSession& player);

} // namespace game::test
