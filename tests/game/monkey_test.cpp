#include "adventure/game_state.hpp"
#include "game/modules.hpp"
#include "support/environment.hpp"
#include "support/game_session.hpp"

#include <random>

namespace game::test {
namespace {

using platform::test::fromEnvironment;

/// Does at random whatever a player can. MONKEY_SEED and MONKEY_ACTIONS (for each scene) make for other, longer runs.
class MonkeyTest : public adventure::test::GameTest {
protected:
    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }

    /// Mostly on something that is there to be touched.
    Point somewhere() {
        const Json elements = describeGameState()["elements"];
        if (!elements.empty() && below(4) > 0) {
            if (const Json& chosen = elements[below(elements.size())]; chosen["visible"] == true)
                return {chosen["x"], chosen["y"]};
        }
        return {below(600) - 15.0, below(350) - 15.0};
    }

    void act() {
        constexpr std::array keys{"back", "back", "deleteBack", "escape", "left", "right", "enter"};
        constexpr std::array entries{"", "1", "4", "{99}", "\xff\xc3", "--------"};
        const int roll = below(100);
        if (roll < 55) {
            pilot->tap(somewhere());
        } else if (roll < 75) {
            const Point from = somewhere();
            pilot->drag(from, somewhere(), 3);
        } else if (roll < 80) {
            pilot->down(somewhere());
        } else if (roll < 84) {
            pilot->key(keys[below(keys.size())]);
        } else if (roll < 88) {
            if (!pilot->answer(1 + below(2)) && pilot->type(entries[below(entries.size())]))
                pilot->submit();
        } else if (roll < 89) {
            host->suspend();
            host->resume();
        } else {
            pilot->wait(below(1500));
        }
    }

    const int seed = fromEnvironment("MONKEY_SEED", 1);

private:
    std::mt19937 dice_{static_cast<unsigned>(seed)};
};

TEST_F(MonkeyTest, NothingAPlayerDoesInAnySceneBreaksTheGameOrItsSave) {
    fmt::print(stderr, "MONKEY_SEED={}\n", seed);
    launch(modules(), {.width = 569, .height = 320, .seed = seed});
    const Json scenes = files::readJson({"game/content/data/scenes.dat"}).value()["default"]["aliases"];
    const Json definitions = files::readJson({"game/content/data/inventory.dat"}).value()["default"];
    ASSERT_FALSE(scenes.empty() || definitions.empty());

    for (const auto& [alias, folder] : json::members(scenes)) {
        const auto& all = json::members(definitions);
        play(alias, {}, {std::next(all.begin(), below(all.size()))->first});
        for (int action = fromEnvironment("MONKEY_ACTIONS", 25); action > 0; --action)
            act();
        restart();
        ASSERT_THAT(files::list({"boxes", BaseDir::Documents}), ::testing::Each(::testing::EndsWith(".box"))) << alias;
    }
}

} // namespace
} // namespace game::test
