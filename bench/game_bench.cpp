#include "album.hpp"
#include "draw_frame.hpp"
#include "game/modules.hpp"
#include "running_program.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace game {
namespace {

using adventure::test::GameSession;
using namespace std::chrono_literals;

/// Into every scene of the game, from the call until the new picture is on the screen.
void sceneChangeInTheGame(benchmark::State& state) {
    GameSession session;
    session.launch(modules());
    session.play("mainRoom");
    drawFrame(session);
    const Json table = files::readJson({"game/content/data/scenes.dat"}).value();
    std::vector<double> times;
    for (auto _ : state) {
        for (const auto& [alias, folder] : json::members(json::at(table, "default", "aliases"))) {
            if (alias == "cutscene" || alias == "endCredits")
                continue;
            const auto start = std::chrono::steady_clock::now();
            Game_ChangeScene(alias);
            drawFrame(session);
            times.push_back((std::chrono::steady_clock::now() - start) / 1.0ms);
            session.pilot->wait(60'000); // Some scenes start a conversation.
            drawFrame(session);
        }
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p95_ms"] = times[times.size() * 95 / 100];
}

// Frames of a scene that keeps moving by itself, each drawn to its last pixel. The budget is 16 ms.
void movingFrames(benchmark::State& state, const std::string& scene) {
    GameSession session;
    session.launch(modules());
    session.play(scene);
    drawFrame(session);
    for (auto _ : state)
        drawFrame(session);
}

void standingInTheMainRoomWithTheRadioOn(benchmark::State& state) {
    GameSession session;
    session.launch(modules());
    session.play("mainRoom", {{"bedroom-radioOn", true}});
    session.pilot->wait(120'000);
    // A still room with music playing needs no new picture, once the one it shows is drawn.
    Renderer::get().present();
    int drawn = 0;
    for (int frame = 0; frame < 300; ++frame) {
        session.host->step();
        drawn += Renderer::get().present() ? 1 : 0;
    }
    Game_Save();
    Game_SaveLastSaveSlot();

    // The session holds its folder, so the program stands on a copy of it.
    const platform::test::TemporaryDirectory data;
    std::filesystem::copy(session.data.path, data.path, std::filesystem::copy_options::recursive);
    const bench::RunningProgram running("hollowmere-standing", {data.path.string()});
    bench::measureIdle(state, running);
    state.counters["frames_drawn_in_5_s"] = drawn;
}

// Percent of a core that a program takes over four seconds, once it says that it moves and has had a second more.
double movingCost(bench::RunningProgram& running) {
    for (std::optional<std::string> line; line != "moving";) {
        if (line = running.awaitLine(); !line)
            throw std::runtime_error("the program stopped before it moved");
    }
    std::this_thread::sleep_for(1s);
    const double before = running.processorSeconds();
    std::this_thread::sleep_for(4s);
    return (running.processorSeconds() - before) / 4 * 100;
}

// A scene that keeps moving, measured from outside with every thread of the process counted, in turns with the bare
// program redrawing the main room and the swaying handset 60 times a second. Both are held to 60 frames a second, so
// the share of a core compares them.
void movingScene(benchmark::State& state, const std::string& motion) {
    GameSession session;
    session.launch(modules());
    if (motion == "conversation")
        session.play("mainRoom");
    else if (motion == "terminal")
        session.play("mainRoomComputerScreen");
    else
        session.play("mainRoom", {{"mainRoom-initialCutsceneSeen", true}});
    if (motion == "deck")
        adventure::test::stockAlbum(session, 10);
    session.settle();
    Game_Save();
    Game_SaveLastSaveSlot();
    const std::string sprite = platform::programDirectory() / "resources/game/content/images/radio@2x.png";
    for (auto _ : state) {
        double game = 0;
        double bare = 0;
        constexpr int turns = 3;
        for (int turn = 1; turn <= turns; ++turn) {
            {
                // Each turn starts afresh from the data as the session left it.
                const platform::test::TemporaryDirectory data;
                std::filesystem::copy(session.data.path, data.path, std::filesystem::copy_options::recursive);
                bench::RunningProgram running("hollowmere-standing", {data.path.string(), motion});
                game += movingCost(running) / turns;
            }
            bench::RunningProgram running("hollowmere-bare", {bench::mainRoomPicture(), sprite});
            bare += movingCost(running) / turns;
        }
        state.counters["percent_of_core"] = game;
        state.counters["bare_percent_of_core"] = bare;
        state.counters["times_the_bare_program"] = game / bare;
    }
}

// The first arrival in the main room has the walkie-talkie raised for a conversation.
BENCHMARK_CAPTURE(movingFrames, raisedWalkieTalkie, "mainRoom")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);
// The terminal types its start-up text through the tube's effect.
BENCHMARK_CAPTURE(movingFrames, terminal, "mainRoomComputerScreen")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(movingScene, conversation, "conversation")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(movingScene, terminalTyping, "terminal")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(movingScene, crossFade, "crossFade")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(movingScene, deckTurning, "deck")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sceneChangeInTheGame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(standingInTheMainRoomWithTheRadioOn)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace game
