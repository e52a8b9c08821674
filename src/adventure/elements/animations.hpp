#pragma once

#include "adventure/elements/element.hpp"

namespace adventure {

/// Shows numbered picture files in turn, loading each anew.
class Animation : public Element {
public:
    Animation() = default;
    explicit Animation(const ElementSource& source);

    /// The frame to load next, from 1.
    void setFrame(int frame) { next_ = frame; }
    int getFrame() const { return next_; }
    /// Shows the frame and runs on from it.
    void loadFrame(int frame);

private:
    int next_ = 1;
    std::optional<Size> size_;
    Visual picture_;
    Timer timer_;
};

/// Shows numbered picture files in turn, starting with the second, and keeps them.
class FrameAnim : public Element {
public:
    FrameAnim() = default;
    explicit FrameAnim(const ElementSource& source);

    void start();
    void stop() { timer_.cancel(); }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void toggle() { paused_ ? resume() : pause(); }
    void setFrameTime(double time) { frameTime_ = time; }
    double getFrameTime() const { return frameTime_; }

private:
    int current_ = 1;
    double frameTime_ = 0;
    bool paused_ = false;
    std::map<int, Visual> pictures_;
    Timer timer_;
};

} // namespace adventure
