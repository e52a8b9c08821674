#pragma once

#include "platform/render/pictures.hpp"
#include "platform/render/shaders.hpp"
#include "platform/render/typeface.hpp"

namespace platform {

class Gpu;

/// Draws the display tree in the window, and frames into bitmaps. It touches OpenGL only when it first has to.
class Renderer : public Current<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Shows the display tree. When that would change nothing, it draws and swaps nothing and returns false.
    bool present();
    /// The window has lost its picture, so the next `present` draws.
    void invalidate() { shown_ = {}; }

    /// The display tree as the window would show it now.
    Frame windowFrame();
    Bitmap read(const Frame& frame);

private:
    Gpu& gpu();

    std::unique_ptr<Gpu> gpu_;
    Typefaces typefaces_;
    EffectShaders effects_;
    Pictures pictures_;
    Frame shown_;
    int stillFrames_ = 0;
};

} // namespace platform
