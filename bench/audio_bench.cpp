#include "platform/audio/recording.hpp"
#include "support/platform_test.hpp"

#include "platform/audio/audio.hpp"

#include <benchmark/benchmark.h>

namespace platform::test {
namespace {

/// The game's own music, the first `count` tracks of it.
std::vector<FilePath> musicTracks(std::size_t count) {
    const auto resources = files::resolve({"game"})->parent_path();
    std::vector<FilePath> tracks;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "game/content/streams/music")) {
        if (entry.is_regular_file())
            tracks.push_back({entry.path().lexically_relative(resources)});
    }
    std::ranges::sort(tracks);
    tracks.resize(count);
    return tracks;
}

/// An iteration is one second of sound, so 10 ms of processor time is 1% of a core.
void playSevenStreams(benchmark::State& state, bool mixed) {
    Session session;
    session.boot();
    if (mixed)
        audio::startRecording();
    for (const FilePath& track : musicTracks(7)) {
        if (audio::play(audio::loadStream(track), {.loops = audio::loopForever}) == 0)
            return state.SkipWithError("a track did not play");
    }
    for (auto _ : state) {
        session.pilot->wait(1000);
        benchmark::DoNotOptimize(audio::takeRecording());
    }
}

BENCHMARK_CAPTURE(playSevenStreams, mixed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playSevenStreams, unheard, false)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace platform::test
