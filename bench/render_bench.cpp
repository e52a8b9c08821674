/*
 * Times drawing in three ways: frames after a small change, a window left still, and the way from
 * nothing to a first picture. The frame benchmarks boot a session, build a scene and hand
 * measureFrames a change to apply before each step. The window benchmarks create a whole host in
 * each iteration instead, and the last one does the same work with plain SDL and OpenGL calls for
 * comparison.
 */
#include "platform/display/capture.hpp"
#include "platform/display/effects.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/host/device.hpp"
#include "platform/render/renderer.hpp"
#include "support/platform_test.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace platform::test {
namespace {

// A full-screen picture with a room's worth of touch areas, buttons and words over it.
Visual furnishRoom() {
    display::newImageRect(Bitmap(1140, 720, {0.2, 0.3, 0.3}), {570, 360})->setPosition(display::contentCentre());
    // At 40 wide and 25 apart neighbours overlap, and an alpha of 0.01 leaves them all but
    // invisible while still not zero.
    for (int i = 0; i < 20; ++i)
        display::newRect({25.0 * i, 100}, {40, 40})->alpha = 0.01;
    for (int i = 0; i < 5; ++i)
        display::newCircle({20, 30.0 + 60 * i}, 16);
    return display::newText({.text = "The door is locked from the other side.", .x = 284, .y = 20});
}

// Times whole frames, each after a change, until their pixels are finished.
void measureFrames(benchmark::State& state, Session& session, const std::function<void(int)>& change) {
    // Draws the finished scene once before the clock runs, so the first iteration pays only for
    // its own change.
    Renderer::get().present();
    int frame = 0;
    double drawn = 0;
    for (auto _ : state) {
        change(frame++);
        session.host->step();
        // Adds 1 for a frame that was drawn and 0 for one that was not. Averaged over the
        // iterations, 1 means that every frame was redrawn and 0 that none was.
        drawn += Renderer::get().present();
        // Without this wait only the queueing of the drawing commands would be timed.
        glFinish();
    }
    state.counters["drawn"] = {drawn, benchmark::Counter::kAvgIterations};
}

void UnchangedFrame(benchmark::State& state) {
    Session session;
    session.boot();
    const Visual top = furnishRoom();
    // The text was added last and is in front already, so this call leaves the picture as it was.
    measureFrames(state, session, [&](int) { top->toFront(); });
}

void Drag(benchmark::State& state) {
    Session session;
    session.boot();
    const Visual top = furnishRoom();
    // Moves the text from 30 down to 229 in steps of 1, then jumps back to 30 at frame 200.
    measureFrames(state, session, [&](int frame) { top->y = 30 + frame % 200; });
}

void CrossFade(benchmark::State& state) {
    Session session;
    session.boot();
    furnishRoom();
    const Visual still = display::captureScreen();
    // Alpha runs from 0.9 down to 0.11 over 80 frames and starts again. It never reaches 0 or 1,
    // so the capture and the room below it both show in every frame.
    measureFrames(state, session, [&](int frame) { still->alpha = 0.9 - frame % 80 / 100.0; });
}

void CrtWhileTyping(benchmark::State& state) {
    Session session;
    session.boot();
    const auto content = display::newGroup();
    content->insert(display::newRect(display::contentCentre(), {570, 360}));
    const auto text = display::newText({.x = 284, .y = 160, .width = 400, .height = 240});
    content->insert(text);
    const CrtEffect tube(content, display::newGroup());
    // The text grows from empty to 499 letters and then starts over, so the work differs from
    // frame to frame.
    measureFrames(state, session, [&](int frame) { text->setText(std::string(frame % 500, 'x')); });
}

// The next three use the display when there is one.
Options windowed(const TemporaryDirectory& data) {
    // The final 0 keeps a video driver that the environment already names.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return {.data = data.path};
}

// Runs the host for six seconds. Frames are counted over the whole run, processor time only over
// the last five, once the start-up is past.
void StillWindow(benchmark::State& state) {
    constexpr double settling = 1000;
    constexpr double span = 5000;
    const TemporaryDirectory data;
    for (auto _ : state) {
        Platform host(windowed(data));
        furnishRoom();
        std::clock_t start = 0;
        timer::performWithDelay(settling, [&] { start = std::clock(); });
        // This ends host.run() below, which is where the iteration waits.
        timer::performWithDelay(settling + span, device::requestExit);
        Scope scope;
        double frames = 0;
        scope.listen<FrameEvent>([&](const FrameEvent&) { ++frames; });
        host.run();
        state.counters["framesPerSecond"] = 1000 * frames / (settling + span);
        // std::clock counts the processor time of the whole process. For example, 0.25 s used
        // within the span of 5000 ms gives 100 * 250 / 5000 = 5 percent.
        state.counters["percentOfCore"] = 100 * (1000.0 * (std::clock() - start) / CLOCKS_PER_SEC) / span;
    }
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FirstPicture(benchmark::State& state) {
    const TemporaryDirectory data;
    // Written once before the loop, so encoding the picture is not part of the time.
    files::writeAt(data.path / "first.jpg", Bitmap(1140, 720, {0.2, 0.3, 0.3}).encodeJpeg());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Platform host(windowed(data));
        display::newImageRect({"first.jpg", BaseDir::Documents}, {570, 360})->setPosition(display::contentCentre());
        Renderer::get().present();
        glFinish();
        // Taken before the host is destroyed at the end of the iteration, so closing down does not
        // count.
        state.SetIterationTime(secondsSince(start));
    }
}

// What `FirstPicture` is held against: the least that puts the same picture in a window.
void FirstPictureOfBareProgram(benchmark::State& state) {
    // Gives the window size and settles the video driver. The temporary directory object is gone
    // after this statement, so do not use options.data below.
    const Options options = windowed(TemporaryDirectory());
    const std::string jpeg = Bitmap(1140, 720, {0.2, 0.3, 0.3}).encodeJpeg();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Init(SDL_INIT_VIDEO);
        // These attributes must be set before the window is created to have an effect on it.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window = SDL_CreateWindow("", 0, 0, options.width, options.height, SDL_WINDOW_OPENGL);
        const SDL_GLContext context = SDL_GL_CreateContext(window);
        const Bitmap picture = Bitmap::decode(jpeg).value();
        GLuint texture = 0;
        GLuint framebuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        // The destination runs from options.height down to 0, which turns the picture over: its
        // first row is the top one, while OpenGL counts rows from the bottom.
        glBlitFramebuffer(0, 0, picture.width, picture.height, 0, options.height, options.width, 0, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        SDL_GL_SwapWindow(window);
        glFinish();
        state.SetIterationTime(secondsSince(start));
        SDL_GL_DeleteContext(context);
        SDL_Quit();
    }
}

BENCHMARK(UnchangedFrame)->Unit(benchmark::kMicrosecond);
// Judged by real time, because waiting in glFinish may take little processor time.
BENCHMARK(Drag)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CrossFade)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CrtWhileTyping)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StillWindow)->Unit(benchmark::kSecond)->Iterations(1);
// Manual time makes the benchmark use the values given to SetIterationTime, which leave out the
// cleanup.
BENCHMARK(FirstPicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(FirstPictureOfBareProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace
} // namespace platform::test
