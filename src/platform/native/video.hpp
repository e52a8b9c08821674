#pragma once

#include "platform/widgets/control.hpp"

namespace platform {

struct VideoEvent {
    enum class Phase { Ready, Ended, Error };

    Phase phase = Phase::Ready;
    int errorCode = 0;
    std::string errorMessage;
};

/// Plays an Ogg file of Theora pictures and Vorbis sound, as large as fits, on black.
class VideoObject : public Control {
public:
    explicit VideoObject(Size size = {});
    ~VideoObject() override;

    Signal<VideoEvent> onVideo;

    /// `Ready` or `Error` follows in the next frame.
    void load(const FilePath& file);
    void play();

private:
    struct Playback;

    void onRemoved() override;
    void open(const FilePath& file);
    void advance(double delta);

    std::unique_ptr<Playback> playback_;
    Task opening_;
    bool isPlaying_ = false;
};

namespace native {

Handle<VideoObject> newVideo(Size size);

} // namespace native
} // namespace platform
