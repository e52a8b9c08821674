/*
 * Starts the game and its driver through a shell in a temporary folder and judges them by exit
 * status, output and files left behind. Most tests go through `run`, which feeds a script of
 * commands to standard input and turns the output lines into JSON answers. The test of two copies
 * also keeps a driver open on a pipe, because that one has to stay alive while others are tried.
 */
#include "platform/base/strings.hpp"
#include "platform/display/bitmap.hpp"
#include "support/platform_test.hpp"

#include <sys/wait.h>

namespace platform::test {
namespace {

using ::testing::HasSubstr;

/// Runs the real programs, as a user does from a shell.
class Programs : public ::testing::Test {
protected:
    struct Outcome {
        int status;
        std::vector<Json> answers;
        std::string log;
    };

    // The files in, out and log are overwritten by each run, so read what you need from them
    // before the next one. Options that set the data folder must begin with --data, or a second
    // --data is put in front of them.
    Outcome run(const std::string& program, const std::string& options, const std::string& input = "") const {
        files::writeAt(folder.path / "in", input);
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY '{}' {} {} <in >out 2>log", folder.path.string(),
            (programDirectory() / program).string(), options.starts_with("--data") ? "" : "--data data", options);
        const int status = std::system(command.c_str());
        Outcome outcome{WEXITSTATUS(status), {}, contentsOf("log")};
        // A line that is not JSON becomes a null answer rather than being dropped, so the answers
        // keep the positions of their lines.
        for (const std::string& line : strings::split(strings::trim(contentsOf("out")), "\n"))
            outcome.answers.push_back(json::parse(line).value_or(Json()));
        return outcome;
    }

    std::string contentsOf(const std::string& file) const { return files::readAt(folder.path / file).value_or(""); }

    TemporaryDirectory folder;
};

TEST_F(Programs, WhatKeepsThemFromStartingIsToldInOneLine) {
    // Each case holds the program, its options and a word that the complaint must contain. The
    // fourth gives no options, so what stops the game is the absent display.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"hollowmere", "--frobnicate", "--frobnicate"},
        {"hollowmere", "--resources nowhere", "nowhere"},
        {"hollowmere", "--size 0x720", "--size"},
        {"hollowmere", "", "display"},
        {"hollowmere-drive", "--device toaster", "toaster"},
        {"hollowmere-drive", "--fullscreen", "--fullscreen"},
        {"hollowmere-drive", "--data ''", "--data"},
    };
    for (const auto& [program, options, complaint] : cases) {
        const Outcome outcome = run(program, options);
        // A crash or a program that is not found gives the shell a status above 2, so neither
        // passes for a refusal.
        EXPECT_THAT(outcome.status, ::testing::AnyOf(1, 2)) << options;
        EXPECT_THAT(outcome.log, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }
}

TEST_F(Programs, ASecondCopyOnTheSameFolderStopsAndTheFirstPlaysOn) {
    // The output names differ from those in `run`, which would otherwise overwrite the first
    // copy's answers.
    const std::string first = fmt::format("cd '{}' && '{}' --data data >first 2>first-log", folder.path.string(),
                                          (programDirectory() / "hollowmere-drive").string());
    std::unique_ptr<FILE, decltype(&pclose)> commands(popen(first.c_str(), "w"), pclose);
    ASSERT_TRUE(commands);
    fmt::print(commands.get(), "state\n");
    // The pipe is buffered; without the flush the driver would not see the command and the wait
    // below would run its full thirty seconds.
    std::fflush(commands.get());
    // The first copy has its folder once it has answered.
    for (int wait = 0; wait < 300 && contentsOf("first").empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const char* second : {"hollowmere-drive", "hollowmere"}) {
        // With empty options `run` adds the same data folder that the first copy holds. The game
        // has no display here either, so it must find the folder in use before it complains about
        // that.
        const Outcome outcome = run(second, "");
        EXPECT_EQ(outcome.status, 1) << second;
        EXPECT_THAT(outcome.log, HasSubstr("in use")) << second;
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }
    fmt::print(commands.get(), "wait 20000\nstate\n");
    std::fflush(commands.get());
    // Closing the pipe ends the driver's input and waits for it to exit, so its answers are
    // complete when read. Releasing the pointer first prevents a second pclose.
    EXPECT_EQ(WEXITSTATUS(pclose(commands.release())), 0);
    const auto answers = strings::split(strings::trim(contentsOf("first")), "\n");
    // Three commands were sent: state, wait and state.
    ASSERT_EQ(answers.size(), 3) << contentsOf("first");
    EXPECT_EQ(json::parse(answers.back()).value_or(Json())["ok"], true);
}

TEST_F(Programs, AnInstalledGameFindsItsContentWhereverItIsMoved) {
    namespace fs = std::filesystem;
    // The space in the name checks that the path is quoted, both in the install command and in the
    // desktop entry.
    const fs::path prefix = folder.path / "a prefix";
    const std::string install =
        fmt::format("cmake --install '{}' --prefix '{}' >/dev/null", programDirectory().string(), prefix.string());
    ASSERT_EQ(std::system(install.c_str()), 0);
    // The entry holds the absolute install path, so it is checked before the folder is renamed.
    EXPECT_THAT(contentsOf("a prefix/share/applications/hollowmere.desktop"),
                HasSubstr(fmt::format("Exec=\"{}/bin/hollowmere\"", prefix.string())));
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/hollowmere.svg"));

    // The driver looks for its content as the game does, and needs no display.
    const fs::path moved = folder.path / "moved";
    fs::rename(prefix, moved);
    EXPECT_TRUE(fs::exists(moved / "bin/hollowmere"));
    EXPECT_TRUE(fs::exists(moved / "share/hollowmere/staged/game/content/fonts/Inter-Regular.otf"));
    fs::copy(programDirectory() / "hollowmere-drive", moved / "bin");
    const Outcome outcome = run(moved / "bin/hollowmere-drive", "", "wait 4000\nstate\n");
    // An empty log shows that the moved copy started without a complaint about its content.
    EXPECT_EQ(outcome.log, "");
    EXPECT_EQ(json::at(outcome.answers.back(), "scene"), "languageSelection");
}

TEST_F(Programs, TheDriverAnswersEveryLineAndClosesTheGameAtTheEnd) {
    const Outcome outcome = run("hollowmere-drive", "--size 640x480",
                                "state\nwait 20000\nstate\nflag nothing\nshot screen.png\n"
                                "dance\ntap 1\nwait -5\ntype hello\nanswer 1\n");
    ASSERT_EQ(outcome.status, 0) << outcome.log;
    ASSERT_EQ(outcome.answers.size(), 10);
    EXPECT_EQ(outcome.answers[0]["scene"], "splashScreen");
    // Asking for a flag that was not set is no error: the value is null and ok stays true.
    EXPECT_EQ(outcome.answers[3], (Json{{"ok", true}, {"value", nullptr}}));
    EXPECT_EQ(Bitmap::decode(contentsOf("screen.png")).value().width, 640);
    for (std::size_t line = 0; line < outcome.answers.size(); ++line) {
        EXPECT_EQ(outcome.answers[line]["ok"], line < 5) << line;
        EXPECT_EQ(outcome.answers[line].contains("error"), line >= 5) << line;
    }
    // The save may be in either slot, so both are searched together; a slot without a file reads
    // as empty text.
    EXPECT_THAT(contentsOf("data/boxes/slot-0.box") + contentsOf("data/boxes/slot-1.box"),
                HasSubstr("saveSlot-justReset"));
}

} // namespace
} // namespace platform::test
