#include "album.hpp"
#include "draw_frame.hpp"
#include "platform/input/events.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace adventure::test {
namespace {

enum class AlbumView { Deck, Filmstrip };

/// A game whose slot holds so many photographs, each a file of its own with a real picture in it.
struct StockedAlbum : GameSession {
    StockedAlbum(AlbumView view, std::int64_t count) {
        if (view == AlbumView::Deck)
            launch();
        else
            launchSampler();
        play(view == AlbumView::Deck ? "mainRoom" : "hall");
        stockAlbum(*this, count);
        drawFrame(*this);
    }
};

// The budget is 100 ms on the software renderer. The argument is the quality in tenths.
void TakePhoto(benchmark::State& state) {
    StockedAlbum session(AlbumView::Deck, 1);
    PhotoAlbum_SetPhotoQuality(state.range(0) / 10.0);
    for (auto _ : state)
        PhotoAlbum_TakePhoto(true, true);
}

// From the press to the first finished frame. The budget is 150 ms with 1,000 photographs.
void OpenAlbum(benchmark::State& state, AlbumView view) {
    StockedAlbum session(view, state.range(0));
    for (int opening = 0; auto _ : state) {
        // Each time at other photographs, which have yet to be decoded.
        state.PauseTiming();
        PhotoAlbum_Close();
        session.pilot->wait(500);
        const PhotoListing photos = PhotoAlbum_GetPhotos();
        Game_SetFlag("PhotoAlbum_LastViewedPhoto", photos.full[opening++ * 10 % photos.count()]);
        drawFrame(session);
        state.ResumeTiming();
        PhotoAlbum_Open();
        drawFrame(session);
    }
}

// A frame of the moving deck, and the heap afterwards: neither may grow with the number of photographs.
void ScrollDeck(benchmark::State& state) {
    StockedAlbum session(AlbumView::Deck, state.range(0));
    PhotoAlbum_Open();
    runtime::dispatch(KeyEvent{"left"});
    for (auto _ : state)
        drawFrame(session);
    const auto heap = mallinfo2();
    state.counters["heap_MB"] = static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void inRealMilliseconds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(TakePhoto)->Arg(10)->Arg(15)->Arg(20)->Iterations(10)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(OpenAlbum, deck, AlbumView::Deck)->Arg(10)->Arg(1000)->Iterations(10)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(OpenAlbum, filmstrip, AlbumView::Filmstrip)
    ->Arg(10)
    ->Arg(1000)
    ->Iterations(10)
    ->Apply(inRealMilliseconds);
BENCHMARK(ScrollDeck)->Arg(10)->Arg(1000)->Iterations(240)->Apply(inRealMilliseconds);

} // namespace
} // namespace adventure::test
