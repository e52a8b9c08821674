#include "platform/render/renderer.hpp"

#include "platform/display/stage.hpp"
#include "platform/host/window.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/gpu.hpp"

namespace platform {
namespace {

// The pixels of the window that a new frame may change; nothing where all of them may.
std::optional<Bounds> redrawnArea(const Frame& shown, const Frame& frame) {
    const auto layout = [](const Frame& each) {
        return std::tuple(each.width, each.height, each.area, each.background, each.blur);
    };
    return layout(shown) == layout(frame) ? changedArea(shown, frame) : std::nullopt;
}

} // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::present() {
    Frame frame = windowFrame();
    if (frame == shown_)
        return false;
    gpu().drawToWindow(frame, redrawnArea(shown_, frame));
    Window::get().swap();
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
    pictures_.dropUnusedLayers();
    return frame;
}

Bitmap Renderer::read(const Frame& frame) {
    return gpu().read(frame);
}

Gpu& Renderer::gpu() {
    if (!gpu_) {
        Window::get().open();
        gpu_ = std::make_unique<Gpu>();
    }
    return *gpu_;
}

} // namespace platform
