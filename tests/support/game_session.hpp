#pragma once

#include "adventure/game.hpp"
#include "adventure/script.hpp"
#include "support/platform_test.hpp"

namespace adventure::test {

using namespace platform::test;

/// The engine on a headless platform, with a player who knows elements by name. Also usable outside a test case.
/// What cannot be done, such as touching an element that is not shown, throws, and so ends the test.
class GameSession : public Session {
public:
    /// Starts the engine, as far as the splash screen, on the shipped resources unless the options name others.
    void launch(Modules modules = {}, Options options = {});
    /// The same on the sampler, the tiny second game.
    void launchSampler(Modules modules = {}, Options options = {});
    /// Before `launchSampler`: changes a JSON file in this session's own copy of the sampler. A record is merged into
    /// the file, where null removes a key; anything else replaces it.
    void patchSampler(const std::string& path, const Json& patch);
    /// The folder of that copy, for other changes.
    std::filesystem::path ownSampler();
    /// Closes the program as the player would, and launches it again on the same data.
    void restart();

    /// Enters the game in slot 1 as if it had been saved in that scene with these flags and held items, on top of what
    /// the slot holds. A scene flag's key is "<alias>-<name>". Without a scene, play goes on where the slot left off.
    void play(const std::string& scene = {}, const Json& flags = {}, const std::vector<std::string>& items = {});
    /// Changes scene without walking there, and settles.
    void goTo(const std::string& scene);
    /// Waits until no scene is loading or cross-fading, and the HUD is back.
    void settle();
    /// Runs frames until the condition holds.
    void waitUntil(const std::function<bool()>& condition, double limit = 60'000);

    /// The n-th element of the name, from 1, in the topmost scene that has it. "hud/back" looks in that scene only.
    Element& element(const std::string& name, int n = 1) const;
    bool isShown(const std::string& name, int n = 1) const { return element(name, n).getVisual()->isShown(); }
    /// Where a finger reaches the element: its centre, unless that is covered and some other part of it is not.
    Point pointOn(const Element& target) const;
    void tap(const Element& target) { pilot->tap(pointOn(target)); }
    void tap(const std::string& name, int n = 1) { tap(element(name, n)); }
    void drag(const Element& target, Point to) { pilot->drag(pointOn(target), to); }
    void drag(const std::string& name, Point to) { drag(element(name), to); }

    /// Touches away the message, if there is one.
    void dismissMessage();
    /// Touches away a message first, if that is what hides the button.
    void pressHudButton(const std::string& name);
    /// Opens the inventory if need be, turns to the item's page and gives the middle of its slot.
    Point findInInventory(const std::string& item);
    void closeInventory();
    /// Drags an item out of the inventory and drops it on the scene, which closes the inventory.
    void useItem(const std::string& item, Point at);
    void useItem(const std::string& item, const std::string& elementName, int n = 1);
    /// Drops the first item on the second, and closes the inventory.
    void combineItems(const std::string& first, const std::string& second);

    /// The current scene's alias, or its name.
    std::string sceneName() const { return Game_GetCurrentScene()->getAliasOrName(); }
    /// The text on the HUD's bar; empty without a message.
    std::string message() const;
    /// Writes what the player sees as a PNG.
    void screenshot(const std::filesystem::path& file) const;

private:
    std::optional<TemporaryDirectory> sampler_;
    Modules modules_;
    Options options_;

public:
    std::optional<Game> game;
};

/// A test that launches the engine itself.
class GameTest : public ::testing::Test, public GameSession {
protected:
    /// The engine's last hooks and events must not reach a test whose variables are gone.
    void TearDown() override {
        scope.clear();
        game.reset();
    }
};

} // namespace adventure::test

namespace adventure {

void PrintTo(const Value& value, std::ostream* out);

} // namespace adventure
