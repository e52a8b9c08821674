#include "drive/driver.hpp"
#include "game/application.hpp"
#include "running_program.hpp"
#include "support/platform_test.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

namespace game {
namespace {

// From starting the process to its first picture on the screen, for the game on an empty data directory and for the
// bare program.
void startToFirstPicture(benchmark::State& state, const std::string& program) {
    for (auto _ : state) {
        const platform::test::TemporaryDirectory data;
        const auto start = std::chrono::steady_clock::now();
        bench::RunningProgram running(program,
                                      {program == "hollowmere-bare" ? bench::mainRoomPicture() : data.path.string()});
        if (running.awaitLine() != "shown") {
            state.SkipWithError("the program showed nothing");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// What the game's figures in the main room are held against: one picture of the same size, shown and left alone.
void bareProgramShowingOnePicture(benchmark::State& state) {
    const bench::RunningProgram running("hollowmere-bare", {bench::mainRoomPicture()});
    bench::measureIdle(state, running);
}

// The whole walkthrough, three times over in one process, each from an empty data directory. What the first game
// leaves behind may stay; the second and third must not add to it.
void threePlaythroughsInOneProcess(benchmark::State& state) {
    std::vector<std::string> script;
    std::ifstream file(platform::programDirectory() / "walkthrough.txt");
    for (std::string line; std::getline(file, line);)
        script.push_back(line);
    for (auto _ : state) {
        for (int game = 1; game <= 3; ++game) {
            const platform::test::TemporaryDirectory data;
            {
                Application application({.data = data.path, .seed = 1, .headless = true});
                drive::Driver driver(application.host);
                for (const std::string& line : script) {
                    if (const platform::Json answer = driver.execute(line); answer["ok"] != true) {
                        state.SkipWithError(("the walkthrough stopped at: " + line).c_str());
                        return;
                    }
                }
            }
            state.counters[fmt::format("MB_after_game_{}", game)] = bench::residentMegabytes(getpid());
        }
    }
}

BENCHMARK_CAPTURE(startToFirstPicture, game, "hollowmere-standing")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(startToFirstPicture, bareProgram, "hollowmere-bare")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(bareProgramShowingOnePicture)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(threePlaythroughsInOneProcess)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace game
