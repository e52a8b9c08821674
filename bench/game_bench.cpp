#include "draw_frame.hpp"
#include "game/modules.hpp"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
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

/// The real program in a window that nobody sees, mixing into a sound card that nobody hears.
class RunningGame {
public:
    explicit RunningGame(const std::filesystem::path& data) {
        const std::string program = programDirectory() / "hollowmere";
        const std::array arguments{program.c_str(), "--data", data.c_str(), static_cast<const char*>(nullptr)};
        const std::array environment{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                                     static_cast<const char*>(nullptr)};
        if (posix_spawn(&id_, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments.data()),
                        const_cast<char**>(environment.data())) != 0)
            throw std::runtime_error("cannot start " + program);
    }

    ~RunningGame() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    double processorSeconds() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(id_, &clock);
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    double residentMegabytes() const {
        double size = 0;
        double resident = 0;
        std::ifstream(fmt::format("/proc/{}/statm", id_)) >> size >> resident;
        return resident * getpagesize() / 1e6;
    }

private:
    pid_t id_ = 0;
};

void standingInTheMainRoomWithTheRadioOn(benchmark::State& state) {
    GameSession session;
    session.launch(modules());
    session.play("mainRoom", {{"bedroom-radioOn", true}});
    session.pilot->wait(120'000);
    Game_Save();
    Game_SaveLastSaveSlot();

    const RunningGame running(session.data.path);
    std::this_thread::sleep_for(10s);
    for (auto _ : state) {
        const double before = running.processorSeconds();
        std::this_thread::sleep_for(10s);
        state.counters["percent_of_core"] = (running.processorSeconds() - before) / 10 * 100;
        state.counters["MB"] = running.residentMegabytes();
    }
}

BENCHMARK(sceneChangeInTheGame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(standingInTheMainRoomWithTheRadioOn)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace game
