/*
 * Opens an SDL window with an OpenGL ES 3 context and converts between shares of the window,
 * pixels and content coordinates. An ordinary run opens in the constructor; a headless one waits
 * until `open` is called. `open` runs `startVideo` first, and a failure in either leaves as a
 * `StartError`. The conversions need nothing but `pixels_` and the content size, so they work
 * before there is a window.
 */
#include "platform/host/window.hpp"

#include "platform/display/stage.hpp"
#include "platform/render/frame.hpp"

#include <SDL.h>

#include <cmath>

namespace platform {
namespace {

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

[[noreturn]] void fail(std::string_view what) {
    throw StartError(fmt::format("{}: {}", what, SDL_GetError()));
}

} // namespace

Window::Window(const Options& options)
    : settings{.isFullscreen = options.fullscreen},
      isHeadless_(options.headless), pixels_{1.0 * options.width, 1.0 * options.height} {
    if (!isHeadless_)
        open();
}

void Window::startVideo() {
    // Left to itself, SDL would fall back on a driver that shows nothing. The user's own choice of driver still holds.
    if (isHeadless_)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    else if (!isSet("SDL_VIDEODRIVER"))
        throw StartError("there is no display to open a window on");
    // With its handlers, SDL turns SIGINT and SIGTERM into the event that closing the window sends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isHeadless_ ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL would also report a finger as a mouse, and one touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Set before `SDL_Init`, so that SDL is shut down even when the next step throws. The pointer
    // is a mere token, which the deleter ignores.
    video_.reset(this, [](void*) { SDL_Quit(); });
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
}

void Window::open() {
    if (context_)
        return;
    startVideo();
    // SDL reads these attributes when it makes the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.isFullscreen && !isHeadless_)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(pixels_.width), static_cast<int>(pixels_.height), flags),
                  SDL_DestroyWindow);
    if (!window_)
        fail("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext);
    if (!context_)
        fail("cannot start OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    // SDL can switch text input on with the video system; this makes it agree with
    // `isTextInputActive`, which starts false.
    SDL_StopTextInput();
}

void Window::swap() {
    SDL_GL_SwapWindow(window_.get());
}

Bounds Window::contentArea() const {
    const Size content = display::contentSize();
    // The tighter axis decides. Content of 320 by 480 in 1000 by 960 pixels gets a scale of 2,
    // which leaves 360 pixels of width: a bar of 180 on either side.
    const double scale = std::min(pixels_.width / content.width, pixels_.height / content.height);
    // The content size is rounded to whole units, which is no reason for a bar.
    const auto bar = [scale](double spare) { return spare < scale ? 0 : std::round(spare / 2); };
    const Point bars{bar(pixels_.width - content.width * scale), bar(pixels_.height - content.height * scale)};
    return {bars.x, bars.y, pixels_.width - bars.x, pixels_.height - bars.y};
}

Point Window::toContent(Point share) const {
    const Point pixel{share.x * pixels_.width, share.y * pixels_.height};
    return mapping(contentArea(), display::contentBounds()).apply(pixel);
}

} // namespace platform
