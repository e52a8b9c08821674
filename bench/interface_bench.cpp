#include "adventure/hud/hud.hpp"
#include "draw_frame.hpp"

#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>

namespace adventure::test {
namespace {

/// Notices any file or folder below a directory being opened.
class DiskWatch {
public:
    explicit DiskWatch(const std::filesystem::path& root) {
        inotify_add_watch(descriptor_, root.c_str(), IN_OPEN);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_directory())
                inotify_add_watch(descriptor_, entry.path().c_str(), IN_OPEN);
        }
        // The walk itself opened them all.
        while (wasTouched()) {
        }
    }
    ~DiskWatch() { close(descriptor_); }

    bool wasTouched() const {
        std::array<char, 4096> events;
        return read(descriptor_, events.data(), events.size()) > 0;
    }

private:
    int descriptor_ = inotify_init1(IN_NONBLOCK);
};

// The rules run every frame, so they must not look at the disk, not even for the number of photographs.
void HudRules(benchmark::State& state) {
    GameSession session;
    session.launch();
    session.play("mainRoom");
    session.pressHudButton("camera");
    session.pilot->wait(5000);
    const DiskWatch watch(session.data.path);
    for (auto _ : state)
        session.game->getHud()->update({});
    if (watch.wasTouched())
        state.SkipWithError("the HUD's rules touched the disk");
}

// From the press to the first finished frame, blur included. The budget is 100 ms on the software renderer.
void OpenInventory(benchmark::State& state) {
    GameSession session;
    session.launch();
    session.play("mainRoom");
    Inventory_AddAllItems();
    drawFrame(session);
    const auto open = [&] {
        Inventory_Open();
        drawFrame(session);
    };
    const auto close = [&] {
        Inventory_Close();
        session.settle();
        drawFrame(session);
    };

    // The first opening also decodes the pictures and compiles the blur.
    const auto start = std::chrono::steady_clock::now();
    open();
    state.counters["first_ms"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1000;
    for (auto _ : state) {
        state.PauseTiming();
        close();
        state.ResumeTiming();
        open();
    }
}

BENCHMARK(HudRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenInventory)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace adventure::test
