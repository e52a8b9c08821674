#pragma once

#include "support/game_session.hpp"

namespace adventure::test {

/// Opens a front-end screen as the primary scene, and waits for its entrance.
void openScreen(GameSession& session, const std::string& key);
/// Taps an element and waits for the fade or the slide that follows.
void pressAndWait(GameSession& session, const std::string& name, int n = 1);
/// Fills a slot as a game would that has been left for the menu after so many seconds, with a photograph.
void fillSlot(int index, const std::string& scene, int secondsPlayed);

/// Whether the next few frames give the renderer anything new to draw.
bool keepsMoving(GameSession& session);
/// Opens the screen and lists what is wrong with it: a text that is a bare key, a text or a button that leaves the
/// screen or lies on another, or a picture that keeps changing.
std::vector<std::string> flawsOfScreen(GameSession& session, const std::string& key);

} // namespace adventure::test
