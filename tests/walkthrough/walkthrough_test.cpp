/*
 * Plays the game through in two ways. The first runs the route once for each unlocker that can
 * come last, checks the hints after each step and writes the run down as a transcript. The second
 * feeds a script from a file to the driver, line by line, and expects it to pass the credits once
 * and end in the main menu.
 */
#include "adventure/content.hpp"
#include "adventure/events.hpp"
#include "adventure/puzzle.hpp"
#include "drive/driver.hpp"
#include "game/application.hpp"
#include "game/prelude.hpp"
#include "walkthrough/route.hpp"

#include <fstream>

namespace game::test {
namespace {

using namespace ::testing;

struct Playthrough {
    std::string lastUnlocker;
    std::string language;
    int width = 0;
    int height = 0;
};

void PrintTo(const Playthrough& run, std::ostream* out) {
    *out << run.lastUnlocker << " last";
}

/// The hints must show every step of a solved puzzle as done, and no other puzzle as complete.
void expectTicksFor(const std::set<std::string>& solved) {
    // A puzzle that is not yet solved may have some of its steps done; only the last, numbered as
    // the total, must still be open.
    for (const Puzzle& puzzle : Game_GetPuzzles()) {
        const int steps = puzzle.getTotalSteps();
        if (solved.contains(puzzle.getName()))
            EXPECT_EQ(puzzle.getTotalCompletedSteps(), steps) << puzzle.getName() << " is solved";
        else
            EXPECT_FALSE(puzzle.isStepComplete(steps)) << puzzle.getName() << " is not solved";
    }
}

class Walkthrough : public TestWithParam<Playthrough> {};

TEST_P(Walkthrough, PlaysFromTheFirstStartToTheCredits) {
    const Playthrough& run = GetParam();
    Player player({.width = run.width, .height = run.height});
    player.transcript.comment(
        fmt::format("Hollowmere from its first start, at {} x {} with seed 1. See README.md.", run.width, run.height));
    startNewGame(player, run.language == "en" ? 1 : 2);
    ASSERT_EQ(Language_GetCode(), run.language);

    std::set<std::string> solved;
    for (const Step& step : routeEndingWith(run.lastUnlocker)) {
        // A step must name at least one puzzle, as front() is taken from its list for the trace
        // and the heading.
        SCOPED_TRACE(step.puzzles.front());
        player.transcript.heading(step.puzzles.front());
        ASSERT_NO_THROW(step.play(player));
        solved.insert(step.puzzles.begin(), step.puzzles.end());
        expectTicksFor(solved);
        // The checks on the hints do not stop the test by themselves; this ends it at the first
        // step that goes wrong, before later ones add failures of their own.
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_THAT(solved, SizeIs(Game_GetPuzzles().size()));
    watchEnding(player);

    EXPECT_THAT(player.warnings, IsEmpty());
    EXPECT_THAT(player.strayTouches, IsEmpty());
    const Json scenes = content::readTable("scenes.dat");
    for (const auto& [alias, folder] : json::members(scenes["default"]["aliases"]))
        EXPECT_TRUE(player.scenesSeen.contains(folder.get<std::string>())) << alias << " has not been visited";
    for (const std::string& message : player.messages)
        EXPECT_THAT(message, Not(HasSubstr("_"))) << "a bare key";
    // A failed EXPECT above still lets the transcript be written; a failed ASSERT does not.
    files::writeAt(programDirectory() / "transcripts" / (run.lastUnlocker + ".txt"), player.transcript.finish());
}

// Each language meets each screen size once. The unlocker names the run, so it must differ between
// them and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Last, Walkthrough,
                         Values(Playthrough{"radiationBox", "en", 1280, 720}, Playthrough{"date", "de", 1024, 768},
                                Playthrough{"override", "en", 1024, 768}, Playthrough{"bookcase", "de", 1280, 720}),
                         [](const auto& run) { return run.param.lastUnlocker; });

TEST(WalkthroughScript, TakesTheDriverThroughTheCreditsToTheMenu) {
    const platform::test::TemporaryDirectory data;
    Application application({.data = data.path, .seed = 1, .headless = true});
    drive::Driver driver(application.host);
    std::vector<std::string> scenes;
    Scope scope;
    scope.listen<event::SceneLoading>([&](const event::SceneLoading& loading) { scenes.push_back(loading.scene); });

    SCOPED_TRACE("If something has moved on purpose, record the script anew: see tests/walkthrough/README.md");
    std::ifstream script(programDirectory() / "walkthrough.txt");
    // The answer must equal this exactly, so a command that returns more, such as "state", would
    // fail here too.
    for (std::string line; std::getline(script, line);)
        ASSERT_EQ(driver.execute(line), Json({{"ok", true}})) << line;
    EXPECT_EQ(std::ranges::count(scenes, "endCredits"), 1);
    EXPECT_EQ(driver.execute("state")["scene"], "mainMenu");
}

} // namespace
} // namespace game::test
