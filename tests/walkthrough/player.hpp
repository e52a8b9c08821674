#pragma once

#include "support/game_session.hpp"
#include "walkthrough/map.hpp"
#include "walkthrough/transcript.hpp"

#include <set>

namespace game::test {

/// Someone who plays the shipped game from its first start. What does not turn out as they expect throws.
class Player : public adventure::test::GameSession {
public:
    explicit Player(const platform::Options& options);

    /// By the back button and the exits, listening to whatever is said on the way.
    void walkTo(const std::string& scene);
    void lookAt(const std::vector<std::string>& scenes);
    /// Waits for the game to bring the player to the scene.
    void arriveAt(const std::string& scene);
    /// Waits until no scene is changing and nobody is talking.
    void listen();

    void press(const std::string& name);
    /// Presses the element that gives the item.
    void take(const std::string& item, const std::string& elementName);
    void take(const std::string& item) { take(item, item); }
    void use(const std::string& item, const std::string& elementName = "background");
    void combine(const std::string& first, const std::string& second);

    /// False if the reveal was interrupted. The player has then walked to the scene, if one is named.
    bool solve(void (*solution)(GameSession&), const std::string& sceneAfter = {});
    /// Marks a moment to break in at, where the game may go on by itself for that long. True if the player did.
    bool mayInterrupt(double time = 0) { return interruption && interruption(time); }

    std::function<bool(double time)> interruption;
    /// The folder of every scene that has been on the screen.
    std::set<std::string> scenesSeen;
    /// Every text that the HUD's bar has shown.
    std::set<std::string> messages;
    /// Where a finger has been outside the screen.
    std::vector<std::string> strayTouches;
    Transcript transcript;

private:
    void returnUndisturbedTo(const std::string& scene);
    void goBack();
    void enter(const Way& way);
    const adventure::Element& exitTo(const std::string& scene) const;
    /// A pick-up can start a conversation some seconds later.
    void lingerOverItem();
};

} // namespace game::test
