/*
 * Plays the whole game with random input to find crashes, hangs and broken saves. Each scene, each
 * front-end screen and each listed way to an overlay is one round: startRound() wipes the data and
 * seeds the dice, the round goes to its place, and playRound() acts and then checks the save
 * files. Choices are drawn from the round's dice, so a seed and a round's name are enough to
 * repeat it. The places reached are collected over all rounds and compared with the full lists at
 * the end.
 */
#include "adventure/events.hpp"
#include "adventure/game_state.hpp"
#include "adventure/managers/network/core.hpp"
#include "game/modules.hpp"
#include "support/environment.hpp"
#include "support/game_session.hpp"
#include "support/save_server.hpp"

#include <sys/resource.h>

#include <condition_variable>
#include <random>
#include <thread>

namespace game::test {
namespace {

using namespace adventure::test;
using namespace ::testing;
namespace fs = std::filesystem;

/// Ends the program, naming the round that repeats it, when an action has not finished after that many seconds.
class HangWatch {
public:
    explicit HangWatch(std::chrono::seconds limit)
        : thread_([this, limit](const std::stop_token& stop) { watch(stop, limit); }) {}

    // Nothing wakes the watcher here: it looks at the counter when its wait runs out. A hang is
    // therefore reported between one and two limits after the last note, with 300 seconds between
    // 300 and 600.
    void note(std::string doing) {
        const std::scoped_lock lock(mutex_);
        doing_ = std::move(doing);
        ++actions_;
    }

private:
    void watch(const std::stop_token& stop, std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        // The -1 differs from the counter's first value, so the first pass returns at once and
        // takes 0 as seen. The lock is held except during the wait, so the counter cannot change
        // between the test and the update.
        for (long long seen = -1; !stop.stop_requested(); seen = actions_) {
            // A stop request also ends the wait with no new action, and the second test keeps a
            // normal end from being reported as a hang.
            if (!woken_.wait_for(lock, stop, limit, [&] { return actions_ != seen; }) && !stop.stop_requested()) {
                fmt::print(stderr, "hangs: {} s without a new action, at {}\n", limit.count(), doing_);
                // The stuck thread cannot be made to return, so the whole program ends here.
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable_any woken_;
    std::string doing_ = "the start";
    long long actions_ = 0;
    // Must stay the last member. The thread uses the others, so they have to exist before it
    // starts, and it is stopped and joined before they are destroyed.
    std::jthread thread_;
};

/// Does at random whatever a player can, in every scene and front-end screen, each a round of its own on fresh data.
/// MONKEY_SEED and MONKEY_ACTIONS (for each round) make for other, longer runs; MONKEY_ONLY=ROUND repeats one round.
class MonkeyTest : public GameTest {
protected:
    // Gives 0 to limit - 1. The limit must not be 0, so callers check for an empty list first.
    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }

    /// Mostly on something that is there to be touched.
    Point somewhere() {
        const Json elements = describeGameState()["elements"];
        // Three times in four an element is drawn. If the one drawn is hidden, the choice falls
        // through to any point at all.
        if (!elements.empty() && below(4) > 0) {
            if (const Json& chosen = elements[below(elements.size())]; chosen["visible"] == true)
                return {chosen["x"], chosen["y"]};
        }
        // On the 569 by 320 screen this gives x from -15 to 584 and y from -15 to 334, so some
        // touches land just outside. Values in braces are worked out from left to right, which
        // keeps the draws in a fixed order.
        return {below(600) - 15.0, below(350) - 15.0};
    }

    /// Drags a held item out of the open inventory onto the scene, or else opens the inventory.
    void dropItem() {
        std::vector<Point> items;
        const Json state = describeGameState();
        for (const Json& each : state["elements"]) {
            // The button counts only while the inventory is closed, so an open one offers just its
            // items.
            const bool isOpener = each["scene"] == "hud" && each["name"] == "inventory" && !Inventory_IsOpen();
            if (each["visible"] == true && (isOpener || (each["scene"] == "inventory" && each["name"] == "item")))
                items.emplace_back(each["x"], each["y"]);
        }
        if (items.empty())
            return;
        const Point from = items[below(items.size())];
        if (!Inventory_IsOpen())
            return pilot->tap(from);
        const Point to = somewhere();
        pilot->down(from);
        pilot->move({1, to.y});
        pilot->move(to);
        pilot->up(to);
    }

    void act() {
        // A player who has quit starts the game again.
        if (host->hasExited())
            return start();
        constexpr std::array keys{"back", "back", "deleteBack", "escape", "left", "right", "enter", "space"};
        constexpr std::array entries{"", "1", "4", "{99}", "\xff\xc3", "--------", "ABCDEFGHJK"};
        // Of 100 rolls, 50 tap, 17 drag, 5 use the inventory, 4 press without letting go, 5 press
        // a key, 5 answer or type, 2 suspend the game and 12 wait.
        const int roll = below(100);
        if (roll < 50) {
            pilot->tap(somewhere());
        } else if (roll < 67) {
            // Drawn in a statement of its own, because the order in which a call's arguments are
            // worked out is not fixed and the same seed could give another drag.
            const Point from = somewhere();
            pilot->drag(from, somewhere(), 3);
        } else if (roll < 72) {
            dropItem();
        } else if (roll < 76) {
            // The finger stays down, so the actions that follow happen during an unfinished touch.
            pilot->down(somewhere());
        } else if (roll < 81) {
            pilot->key(keys[below(keys.size())]);
        } else if (roll < 86) {
            // Typing is tried only when there was no question to answer, and submitting only when
            // the text was taken.
            if (!pilot->answer(1 + below(2)) && pilot->type(entries[below(entries.size())]))
                pilot->submit();
        } else if (roll < 88) {
            host->suspend();
            host->resume();
        } else {
            pilot->wait(below(1500));
        }
    }

    /// A fresh game on fresh data, which reaches the save server, with dice of the round's own.
    void startRound(const std::string& round, int number) {
        // Printed before anything is done, so that after a crash the last such line names the
        // round to repeat.
        fmt::print(stderr, "MONKEY_SEED={} MONKEY_ONLY={}\n", seed, round);
        watch_.note(fmt::format("the start of round {} of MONKEY_SEED={}", round, seed));
        // The old game must be gone before its files are, or it could still write into the data of
        // the new round.
        game.reset();
        for (const auto& entry : fs::directory_iterator(data.path))
            fs::remove_all(entry);
        // The dice depend on the seed and the round's number alone, not on how many draws earlier
        // rounds made.
        std::seed_seq ofRound{seed, number};
        dice_.seed(ofRound);
        start();
    }

    /// The game on the data that is there, reaching the save server.
    void start() {
        launch(modules(), {.width = 569, .height = 320, .seed = static_cast<int>(dice_() % 100'000)});
        // Set after every launch, also when act() starts the game again, since each launch makes a
        // new game.
        auto& network = manager<adventure::managers::Network>().settings;
        network.saveServer = network.signupServer = server_.url();
        network.probePort = server_.port();
        // These overlays were there before the listeners below, so their loading would otherwise
        // go unrecorded.
        for (const adventure::Scene* overlay : Game_GetAllOverlayScenes())
            overlays.insert(overlay->getAliasOrName());
        scope.listen<adventure::event::SceneLoading>([this](const auto& loading) { scenes.insert(loading.scene); });
        scope.listen<adventure::event::OverlaySceneLoaded>(
            [this](const auto& loaded) { overlays.insert(loaded.scene); });
    }

    void playRound(const std::string& round) {
        for (int action = fromEnvironment("MONKEY_ACTIONS", 12); action > 0; --action) {
            watch_.note(fmt::format("{} actions into round {} of MONKEY_SEED={}", actions, round, seed));
            act();
            ++actions;
        }
        // A scene that never finishes loading is a hang as well.
        if (!host->hasExited()) {
            settle();
            host->exit();
        }
        // Checked after the exit, when any name without the ending of a finished save means that
        // something was left behind.
        ASSERT_THAT(files::list({"boxes", BaseDir::Documents}), Each(EndsWith(".box"))) << round;
    }

    static bool isChosen(const std::string& round) {
        const char* only = std::getenv("MONKEY_ONLY");
        return !only || round == only;
    }

    const int seed = fromEnvironment("MONKEY_SEED", 1);
    // Never cleared between rounds, as the checks at the end are about the whole run.
    std::set<std::string> scenes;
    std::set<std::string> overlays;
    long long actions = 0;

private:
    SaveServer server_;
    HangWatch watch_{std::chrono::seconds(fromEnvironment("MONKEY_HANG_SECONDS", 300))};
    std::mt19937 dice_;
};

struct Opening {
    const char* overlay;
    /// A scene or a front-end screen.
    const char* host;
    /// The elements to touch there in turn.
    const char* touches;
};

/// The overlays that a player opens, and how.
constexpr std::array<Opening, 11> openings{{
    {"inventory", "bedroom", "hud/inventory"},
    {"photoDeck", "bedroom", "hud/camera hud/photoAlbum"},
    {"languageSelection", "options", "language"},
    {"text", "options", "text"},
    {"audio", "options", "audio"},
    {"camera", "options", "camera"},
    {"display", "options", "display"},
    {"puzzles", "options", "puzzles"},
    {"saveSelection", "options", "saveSelection"},
    {"hintsPopup", "hints", "hint"},
    {"saveImportPopup", "saveSelection", "import"},
}};

TEST_F(MonkeyTest, NothingAPlayerDoesInAnySceneOrScreenBreaksTheGameOrItsSave) {
    launch(modules());
    const Json aliases = files::readJson({"game/content/data/scenes.dat"}).value()["default"]["aliases"];
    const Json definitions = files::readJson({"game/content/data/inventory.dat"}).value()["default"];
    const Json screens = json::members(Config_GetValue("frontEnd")["layouts"]);
    // An empty list would make its loop, and the check on it at the end, pass without testing
    // anything.
    ASSERT_FALSE(aliases.empty() || definitions.empty() || screens.empty());
    const std::string firstItem = definitions.begin().key();

    int number = 0;
    const auto round = [&](const std::string& name, const std::function<void()>& enter) {
        // The number rises for skipped rounds too. A round run alone thus keeps its number, and
        // with it the dice it had in the full run.
        if (++number; !isChosen(name))
            return;
        SCOPED_TRACE(fmt::format("MONKEY_SEED={} MONKEY_ONLY={}", seed, name));
        startRound(name, number);
        try {
            enter();
            playRound(name);
        } catch (const std::runtime_error& stuck) {
            // A step that gets stuck fails its own round, and the remaining ones still run.
            ADD_FAILURE() << stuck.what();
        }
    };
    const auto openScreen = [this](const std::string& screen) {
        // Lets the load begun by the launch finish first, so that the two do not overlap.
        game->scenes.finishLoading();
        Game_LoadFrontEndScene(screen);
        settle();
    };
    for (const auto& [alias, folder] : json::members(aliases)) {
        round(alias, [&] {
            const auto& all = json::members(definitions);
            // The item is drawn after startRound() has seeded the dice, so it repeats with the
            // round.
            play(alias, {}, {std::next(all.begin(), below(all.size()))->first});
        });
    }
    for (const auto& [screen, layout] : json::members(screens))
        round(screen, [&] { openScreen(screen); });
    for (const auto& [overlay, host, touches] : openings) {
        round(fmt::format("{}/{}", host, overlay), [&] {
            if (aliases.contains(host)) {
                play(host, {}, {firstItem});
                // The HUD's buttons are pressed next, which has to wait until the black bar is
                // gone.
                waitUntil([this] { return !isShown("hud/blackBar"); });
            } else {
                openScreen(host);
            }
            // The touches are split at spaces and done in turn: "hud/camera" presses the HUD
            // button "camera", and a plain name is tapped in the scene once it has settled.
            for (const std::string& touch : strings::split(touches, " "))
                touch.starts_with("hud/") ? pressHudButton(touch.substr(4)) : (settle(), tap(touch));
            settle();
        });
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak memory in kilobytes, hence the division by 1024.
    fmt::print(stderr, "MONKEY_SEED={}: {} actions in {} rounds, {} scenes and {} overlays reached, {} MB at most\n",
               seed, actions, number, scenes.size(), overlays.size(), usage.ru_maxrss / 1024);
    fmt::print(stderr, "overlays: {}\n", fmt::join(overlays, " "));
    // A single round cannot reach everything, so the checks of what was covered apply to full runs
    // only.
    if (std::getenv("MONKEY_ONLY"))
        return;
    for (const auto& [alias, folder] : json::members(aliases))
        EXPECT_THAT(scenes, Contains(alias));
    for (const auto& [screen, layout] : json::members(screens))
        EXPECT_THAT(scenes, Contains(screen));
    for (const auto& [overlay, host, touches] : openings)
        EXPECT_THAT(overlays, Contains(overlay));
    EXPECT_THAT(overlays, IsSupersetOf({"environment", "hud"}));
}

} // namespace
} // namespace game::test
