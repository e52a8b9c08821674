/*
 * Times the way from a tap in the main menu to a screenshot of the save selection. Each iteration
 * builds its own session and fills the slots while the clock is paused, so nothing loaded by an
 * earlier session object is at hand.
 */
#include "game/modules.hpp"
#include "platform/display/capture.hpp"
#include "support/game_screens.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace adventure::test {
namespace {

/// From the press in the main menu to the first picture with eight thumbnails, none of them decoded before.
/// The budget is 150 ms.
void saveSelectionWithEightFullSlots(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<GameSession> session(std::in_place);
        session->launch(game::modules());
        session->play("kitchen");
        for (int slot = 1; slot <= SaveSlot::playerSlots; ++slot) {
            fillSlot(slot, "kitchen", 3600);
            for (int flag = 0; flag < 400; ++flag)
                Game_SetFlag(fmt::format("kitchen-flag{}", flag), flag);
            Game_Save(true);
        }
        Game_ShowMainMenu();
        session->pilot->wait(600);
        // Takes a picture of the menu before the clock runs, so that its drawing is not charged to
        // the tap.
        display::screenshot();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        session->tap("loadGame");
        session->pilot->frames(2);
        const std::chrono::duration<double, std::milli> building = std::chrono::steady_clock::now() - start;
        state.counters["before_drawing_ms"] = building.count();
        benchmark::DoNotOptimize(display::screenshot());

        state.PauseTiming();
        // Ends the session while the clock is paused. Left to the end of the scope, its teardown
        // would be timed.
        session.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(saveSelectionWithEightFullSlots)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace adventure::test
