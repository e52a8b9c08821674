#pragma once

#include "platform/display/stage.hpp"

namespace platform {

/// A source of particles, which move with it and take no touches. It starts playing. Its parameters, of which those
/// marked * are a number or a range [low, high]:
///
///     textureFileName        a resource picture; a soft dot without one
///     rate                   particles a second (10)
///     duration               milliseconds of emission after each start; for ever without one
///     prewarm                true starts as if it had long been running
///     area                   [width, height] around the emitter in which particles are born
///     lifetime*              milliseconds (1000)
///     angle*, speed*         degrees clockwise from the right (any), and units a second
///     gravity                [x, y] in units a second squared
///     sway*                  units by which a particle wanders from its path
///     size*, growth          units at birth (8), and the factor that it has grown by at the end (1)
///     rotation*, spin*       degrees at birth, and degrees a second
///     colours                [red, green, blue, alpha] lists spread evenly over a life (white, fading in and out)
///     additive               true adds light instead of covering
class EmitterObject : public DisplayObject {
public:
    enum class State { Playing, Paused, Stopped };

    EmitterObject() = default;
    explicit EmitterObject(const Json& params);

    void start();
    /// No more are born; those alive live on.
    void stop();
    /// Freezes the particles.
    void pause();
    State state() const;

    bool isHitAt(Point) const override { return false; }
    void draw(Canvas& canvas) const override;

private:
    struct Recipe;
    /// A span of the emitter's own time in which particles are born.
    struct Burst {
        double from = 0;
        double to = 0;
    };

    double now() const;
    bool isEmitting() const { return !bursts_.empty() && bursts_.back().to > now(); }

    std::shared_ptr<const Recipe> recipe_;
    std::vector<Burst> bursts_;
    double origin_ = 0;
    std::optional<double> pausedAt_;
};

using EmitterHandle = Handle<EmitterObject>;

namespace display {

/// Null when the parameters are not a record.
EmitterHandle newEmitter(const Json& params);

} // namespace display
} // namespace platform
