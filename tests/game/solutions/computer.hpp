#pragma once

#include "support/game_session.hpp"

namespace game::test {

using adventure::test::GameSession;

/// At the desk.
void takeWrench(GameSession& player);
/// In the diary, with the plate in place: slides it over each symbol and gives what Pim reads.
std::vector<std::string> readDiary(GameSession& player);

// These start at the terminal.

/// Skips what is being typed, if anything is, and waits for the field.
void awaitPrompt(GameSession& player);
void answerTerminal(GameSession& player, const std::string& entry);
void logIn(GameSession& player);
/// From the main menu. Both end as the terminal hands over to the door or the ending.
void solveDate(GameSession& player);
void solveOverride(GameSession& player);

} // namespace game::test
