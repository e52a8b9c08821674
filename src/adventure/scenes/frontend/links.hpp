#pragma once

#include "adventure/prelude.hpp"

namespace adventure::frontend {

/// Follows "rateGame", "twitter", "facebook", "moreGames" or "web", which opens the game's news. Ignores the rest.
void followLink(const Element& pressed);
/// Notes that the player is away for a moment, and opens the store's list of the maker's games.
void leaveForOtherGames();
/// The store page of a game of the setting `otherGames`.
void leaveForGame(const std::string& name);

} // namespace adventure::frontend
