/*
 * Builds a frame from the display tree, compares it with the last one shown and draws only when
 * they differ. Where size, area, background and blur agree, the Gpu is also told what changed and
 * how many bottom quads stayed; otherwise it draws without those hints.
 */
#include "platform/render/renderer.hpp"

#include "platform/display/stage.hpp"
#include "platform/host/window.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/gpu.hpp"

namespace platform {
namespace {

bool isLaidOutAlike(const Frame& a, const Frame& b) {
    const auto layout = [](const Frame& each) {
        return std::tuple(each.width, each.height, each.area, each.background, each.blur);
    };
    return layout(a) == layout(b);
}

// A window that has shown the same for so many frames gives up what it keeps for redrawing, until it moves again.
constexpr int framesUntilForgetting = 60;

} // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::present() {
    Frame frame = windowFrame();
    if (frame == shown_) {
        // Equality makes this happen once, on the 60th unchanged call in a row.
        if (++stillFrames_ == framesUntilForgetting && gpu_)
            gpu_->forgetWindow();
        return false;
    }
    stillFrames_ = 0;
    const bool isAlike = isLaidOutAlike(shown_, frame);
    gpu().drawToWindow(frame, isAlike ? changedArea(shown_, frame) : std::nullopt,
                       isAlike ? sameBottom(shown_, frame) : 0);
    Window::get().swap();
    // The comparisons above need the old frame, so it is replaced last.
    shown_ = std::move(frame);
    return true;
}

Frame Renderer::windowFrame() {
    const Size pixels = Window::get().pixels();
    Frame frame = frameFor({0, 0, pixels.width, pixels.height}, 1);
    frame.area = Window::get().contentArea();
    frame.background = colours::black;
    frame.quads.reserve(shown_.quads.size());
    Canvas(frame, display::contentBounds()).add(*Stage::get().root);
    // This comes after the tree is added, so that layers asked for on the way are already marked.
    pictures_.dropUnusedLayers();
    return frame;
}

Bitmap Renderer::read(const Frame& frame) {
    return gpu().read(frame);
}

Gpu& Renderer::gpu() {
    if (!gpu_) {
        // The Gpu needs a current context from its construction on, so the window opens first.
        Window::get().open();
        gpu_ = std::make_unique<Gpu>();
    }
    return *gpu_;
}

} // namespace platform
