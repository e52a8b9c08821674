#pragma once

#include "platform/base/current.hpp"
#include "platform/base/geometry.hpp"
#include "platform/host/options.hpp"

#include <memory>

struct SDL_Window;

namespace platform {

/// The window and its OpenGL context. A headless run gets an unseen one, and only once something is drawn.
class Window : public Current<Window> {
public:
    /// What `clipboard` and `window` have been told.
    struct Settings {
        std::string title = "Hollowmere";
        std::string clipboard;
        bool isFullscreen = false;
        bool isCursorVisible = true;
        bool isIdleTimerOn = true;
        bool isTextInputActive = false;
    };

    /// Throws `StartError` when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);

    /// Makes the context, unless it is there already.
    void open();
    void swap();
    /// Null in a headless run.
    SDL_Window* onScreen() const { return isHeadless_ ? nullptr : window_.get(); }

    Size pixels() const { return pixels_; }
    void setPixels(Size pixels) { pixels_ = pixels; }
    /// The pixels that show the content area: as large as fits, in the middle.
    Bounds contentArea() const;
    /// From shares of the window's size to content coordinates.
    Point toContent(Point share) const;

    Settings settings;

private:
    void startVideo();

    const bool isHeadless_;
    Size pixels_;
    std::shared_ptr<void> video_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<void> context_;
};

} // namespace platform
