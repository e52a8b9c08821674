#pragma once

#include "walkthrough/player.hpp"

namespace game::test {

/// A stretch of the game.
struct Step {
    /// The puzzles of the hints that it completes.
    std::vector<std::string> puzzles;
    void (*play)(Player&);
};

/// From the splash screen to the end of the first conversation. Languages count from 1.
void startNewGame(Player& player, int language);
/// Everything up to the ending, which the named one of the four unlockers brings about.
std::vector<Step> routeEndingWith(const std::string& unlocker);
/// From the ending to the main menu.
void watchEnding(Player& player);

} // namespace game::test
