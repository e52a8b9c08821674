#pragma once

#include "platform/display/image.hpp"

namespace platform {

/// An image that plays sequences of a sheet's frames. It starts paused, on the first frame of the first sequence.
class SpriteObject : public ImageObject {
public:
    SpriteObject() = default;
    /// One sequence or a list of them: `name`, `start` and `count` or a list `frames`, `time` for one pass (else a
    /// frame of the display each), `loopCount` (0, the default, is for ever) and `loopDirection` ("forward" or
    /// "bounce").
    SpriteObject(ImageSheetRef sheet, const Json& sequenceData);

    void play();
    void pause() { ticker_.cancel(); }
    bool isPlaying() const { return ticker_.isActive(); }
    /// Pauses on the first frame of that sequence; an unknown name stands for the current one.
    void setSequence(std::string_view name);
    const std::string& sequence() const { return current().name; }

    /// Frames count from 1 within the sequence; a number out of range gives the nearest.
    void setFrame(int frame);
    int frame() const { return frame_; }
    int numFrames() const { return static_cast<int>(current().frames.size()); }

private:
    struct Sequence {
        std::string name;
        std::vector<int> frames{1};
        double frameDuration = frameTime;
        int loopCount = 0;
        bool bounces = false;
    };

    static Sequence readSequence(const Json& data, int sheetFrames);
    const Sequence& current() const { return sequences_[sequence_]; }
    bool advance(double delta);
    void show(int frame);

    ImageSheetRef sheet_;
    std::vector<Sequence> sequences_{Sequence{}};
    std::size_t sequence_ = 0;
    int frame_ = 1;
    Size frameSize_;
    double elapsed_ = 0;
    Task ticker_;
};

using SpriteHandle = Handle<SpriteObject>;

namespace display {

/// Null without a sheet.
SpriteHandle newSprite(const ImageSheetRef& sheet, const Json& sequenceData);

} // namespace display
} // namespace platform
