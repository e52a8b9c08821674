#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/display_object.hpp"

namespace adventure {

/// A blurred still of the screen, on top of the stage and as yet unseen. It takes every touch, and reports those that
/// end on it.
Visual newBlurredBackdrop(Action onTouched);

} // namespace adventure
