#include "support/game_session.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace adventure::test {
namespace {

/// Plays in a room of 100 pictures, in a slot with as many flags as a finished game has.
void enterCrowdedRoom(GameSession& session) {
    Json layout = Json::array();
    Json flags;
    for (int i = 0; i < 100; ++i) {
        const Json look{{"type", "image"}, {"path", "sign.png"}, {"x", i % 10 * 45 - 200}, {"y", i / 10 * 30 - 135}};
        layout.push_back({{"name", fmt::format("sign{}", i)}, {"visual", look}});
    }
    for (int i = 0; i < 400; ++i)
        flags[fmt::format("gallery-flag{}", i)] = i;
    session.patchSampler("game/content/layouts/gallery/scene.layout", layout);
    session.launchSampler();
    session.play("gallery", flags);
}

/// Without drawing. The budget is 0.2 ms.
void engineFrame(benchmark::State& state) {
    GameSession session;
    enterCrowdedRoom(session);
    for (auto _ : state)
        session.host->step();
}

/// From the call to the end of its frame, with the save but without drawing. The budget for "p95_ms" is two frames.
void sceneChange(benchmark::State& state) {
    GameSession session;
    enterCrowdedRoom(session);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Game_ChangeScene("gallery");
        session.host->step();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
        times.push_back(taken.count() * 1000);
        session.settle();
    }
    std::ranges::sort(times);
    state.counters["p95_ms"] = times[times.size() * 95 / 100];
}

BENCHMARK(engineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(sceneChange)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace adventure::test
