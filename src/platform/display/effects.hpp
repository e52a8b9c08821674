#pragma once

#include "platform/display/stage.hpp"

namespace platform {

/// Shows a group as an old picture tube would: curved, glowing, with colour fringes, scan lines and a faint flicker.
/// The tube fills the content area of the effect group, which should stand at the origin.
class CrtEffect {
public:
    CrtEffect(const GroupHandle& content, const GroupHandle& effectGroup);
    CrtEffect(const CrtEffect&) = delete;
    CrtEffect& operator=(const CrtEffect&) = delete;
    ~CrtEffect() { destroy(); }

    /// Gives the content back to the group that held it, at its old place.
    void destroy();

private:
    GroupHandle content_;
    GroupHandle formerParent_;
    std::size_t formerIndex_ = 0;
    GroupHandle tube_;
};

namespace display {

/// Adds an effect that `DisplayObject::effect` can name as "<category>.<name>" (the category is "filter" by default).
/// `fragment` is GLSL ES 3.00 that defines `vec4 effect(vec2 uv)` in premultiplied colour. It may read the object as
/// `texture(source, uv)`, its pixels as `sourceSize`, and, when `isTimeDependent` is true, the seconds as `time`. The
/// effect's `params` (numbers or lists of up to four) set the float and vector uniforms that it declares; `defaults`
/// gives their values otherwise. False, with a line in the log, for a definition without name or fragment.
///
/// Built in: "filter.blurGaussian", "filter.grayscale", "filter.invert", "filter.sepia", "filter.desaturate",
/// "filter.saturate", "filter.brightness" (each with `intensity`), "filter.contrast" (`contrast`), "filter.exposure"
/// (`exposure`), "filter.monotone" (`r`, `g`, `b`) and "filter.vignette" (`radius`). No effect draws outside the
/// bounds.
bool defineEffect(const Json& definition);

} // namespace display
} // namespace platform
