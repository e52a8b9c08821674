/*
 * Plays the whole route with a player who leaves, suspends or restarts the game at seeded moments,
 * and checks that control comes back after each. The route and the Player methods announce such
 * moments through mayInterrupt, which ends up in breakInWithin; that waits a little, breaks in and
 * then demands a working inventory. Trouble is reported by throwing, and the test prints the last
 * interruption with it. The choices come from one generator, so a seed repeats them as long as the
 * same moments ask in the same order.
 */
#include "game/patterns/locks.hpp"
#include "game/prelude.hpp"
#include "support/environment.hpp"
#include "walkthrough/route.hpp"

#include <random>

namespace game::test {
namespace {

using platform::test::fromEnvironment;

enum class Interruption { Escape, Back, Suspend, Restart };
// Indexed by the value of Interruption, so both lists must keep the same order and length.
constexpr std::array interruptionNames{"escape", "back", "suspend", "restart"};

/// Plays the route, but breaks in on every cinematic and reveal, and on that percentage of the other moments.
class RestlessPlayer : public Player {
public:
    RestlessPlayer(int seed, int percent) : Player({.width = 569, .height = 320}), dice_(seed), percent_(percent) {
        interruption = [this](double time) { return breakInWithin(time); };
    }

    bool isWatchingFilm() const { return sceneName() == "cutscene" || sceneName() == "endCredits"; }

    /// A lock whose reveal was cut short opens when the player next comes to the door.
    void catchUpWithTheDoor() {
        // Makes no visit if the film already runs, and at most lockCount of them otherwise. Having
        // to come once more means that some lock never opened.
        for (int visit = 0; !isWatchingFilm(); ++visit) {
            if (visit == lockCount)
                throw std::runtime_error("the door has lost a lock");
            walkTo("stairsMid");
            tap(*Scene_GetElementsWithProperty("scene", "stairsDoor").at(0));
            pilot->wait(6000);
            expectControl();
        }
    }

    int interruptions = 0;
    std::string lastInterruption;

private:
    // Gives 0 to limit - 1. The limit loses its fraction and becomes the divisor, so it must be at
    // least 1.
    int below(double limit) { return static_cast<int>(dice_() % static_cast<unsigned>(limit)); }
    bool areBarsShown() const { return isShown("hud/blackBar"); }

    bool breakInWithin(double time) {
        const bool isStaged = time > 0;
        // A staged moment or a shown bar is broken in on without a roll. Elsewhere a percent_ of 1
        // lets only the roll 0 of 0 to 99 through.
        if (!isStaged && !areBarsShown() && below(100) >= percent_)
            return false;
        pilot->wait(below(isStaged ? time : 600));
        // While somebody talks, up to 599 more frames pass, so that the break can fall anywhere in
        // the talk. It comes at once when the bar goes.
        for (int frames = below(600); !isStaged && frames > 0 && areBarsShown(); --frames)
            pilot->frames(1);

        const int kind = below(interruptionNames.size());
        // Noted before the interruption, so that a throw from it or from expectControl is reported
        // with the right name.
        lastInterruption = fmt::format("{} in {}", interruptionNames[kind], sceneName());
        ++interruptions;
        interrupt(static_cast<Interruption>(kind));
        expectControl();
        return true;
    }

    void interrupt(Interruption kind) {
        switch (kind) {
        case Interruption::Escape:
            // At the terminal's prompt the first press only leaves the field.
            pilot->key("escape");
            if (!Game_IsInFrontEnd() && sceneName() == "mainRoomComputerScreen")
                pilot->key("escape");
            return continueFromMenu();
        case Interruption::Back: return pilot->key("back");
        case Interruption::Suspend: host->suspend(); return host->resume();
        case Interruption::Restart:
            restart();
            waitUntil([this] { return sceneName() == "tapToContinue"; });
            pilot->key("space");
            return continueFromMenu();
        }
    }

    void continueFromMenu() {
        waitUntil([this] { return sceneName() == "mainMenu"; });
        pilot->wait(500);
        tap("resume");
        waitUntil([] { return Game_IsActive(); });
    }

    /// Whatever was left to happen may play on, and then the inventory must open at a touch.
    void expectControl() {
        constexpr double longestLull = 2100;
        double lull = 0;
        waitUntil(
            [&] {
                // The bar sets the count back to zero, so short pauses between two lines do not
                // add up to a lull.
                lull = areBarsShown() ? 0 : lull + frameTime;
                return isWatchingFilm() || lull > longestLull;
            },
            180'000);
        if (isWatchingFilm())
            return;
        pressHudButton("inventory");
        if (!Inventory_IsOpen())
            throw std::runtime_error("the HUD does not answer");
        closeInventory();
    }

    std::mt19937 dice_;
    int percent_;
};

void playRestlessly(RestlessPlayer& player, const std::string& lastUnlocker) {
    startNewGame(player, 1);
    for (const Step& step : routeEndingWith(lastUnlocker)) {
        player.mayInterrupt();
        step.play(player);
    }
    player.catchUpWithTheDoor();
    // As a staged moment this breaks in on the ending itself. If that puts the player back into
    // the game, the second catch-up goes to the door again.
    player.mayInterrupt(5000);
    player.catchUpWithTheDoor();
    watchEnding(player);
}

// INTERRUPT_SEED, INTERRUPT_GAMES and INTERRUPT_PERCENT make for other, longer runs.
TEST(InterruptedWalkthrough, GivesControlBackEveryTimeAndReachesTheCredits) {
    constexpr std::array unlockers{"radiationBox", "date", "override", "bookcase"};
    const int first = fromEnvironment("INTERRUPT_SEED", 1);
    for (int seed = first; seed < first + fromEnvironment("INTERRUPT_GAMES", 1); ++seed) {
        RestlessPlayer player(seed, fromEnvironment("INTERRUPT_PERCENT", 1));
        // The seed also picks the last lock: 1 gives "date", 4 gives "radiationBox".
        EXPECT_NO_THROW(playRestlessly(player, unlockers[seed % unlockers.size()])) << player.lastInterruption;
        EXPECT_THAT(player.warnings, ::testing::IsEmpty());
        fmt::print(stderr, "INTERRUPT_SEED={}: {} interruptions\n", seed, player.interruptions);
    }
}

} // namespace
} // namespace game::test
