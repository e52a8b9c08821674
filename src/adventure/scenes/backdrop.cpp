/*
 * Captures the stage, blurs that still and captures it again, so the result is a flat picture and
 * the blurred original can be removed.
 */
#include "adventure/scenes/backdrop.hpp"

#include "platform/display/capture.hpp"

namespace adventure {

Visual newBlurredBackdrop(Action onTouched) {
    // The blur leaves no detail that more pixels would show.
    const CaptureOptions coarse{.pixelsPerUnit = 0.75, .background = colours::black};
    const Visual sharp = display::capture(display::stage(), coarse);
    sharp->effect = Effect::gaussianBlur(10, 140);
    Visual backdrop = display::capture(sharp, coarse);
    sharp->removeSelf();
    backdrop->alpha = 0.01;
    backdrop->onTap.add([](const TapEvent&) { return true; });
    backdrop->onTouch.add([onTouched = std::move(onTouched)](const TouchEvent& touch) {
        // Only the Ended phase is reported; returning true below takes the other phases as well.
        if (touch.phase == TouchPhase::Ended)
            onTouched();
        return true;
    });
    return backdrop;
}

} // namespace adventure
