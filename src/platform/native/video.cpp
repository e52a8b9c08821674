/*
 * Plays a video by decoding a little in each frame. `load` puts off the work to a timer, `open`
 * then reads and splits the file and builds a `Playback`, and `advance` drives that until pictures
 * and sound have both run out. `playback_` is null until a file has opened successfully, and
 * `advance` does nothing until then.
 */
#include "platform/native/video.hpp"

#include "platform/audio/pcm_source.hpp"
#include "platform/display/image.hpp"
#include "platform/native/video/tracks.hpp"
#include "platform/widgets/theme.hpp"

namespace platform {
namespace {

constexpr int missingFileError = 1;
constexpr int badFormatError = 2;
constexpr double soundLead = 300;

} // namespace

struct VideoObject::Playback {
    explicit Playback(OggStreams streams) : pictures(std::move(streams.pictures)), sound(std::move(streams.sound)) {
        if (sound.isValid())
            speaker.emplace(sound.sampleRate(), sound.channels());
    }

    void showPicture() {
        if (auto picture = pictures.advanceTo(time))
            screen->setBitmap(std::move(*picture));
    }

    // The speaker exists only for valid sound, and `hasMore` is false without it, so the speaker
    // is never touched when absent.
    void feedSpeaker() {
        while (sound.hasMore() && speaker->queuedTime() < soundLead)
            speaker->queue(sound.decodeNext());
    }

    bool hasEnded() const { return pictures.hasEndedAt(time) && (!speaker || speaker->queuedTime() <= 0); }

    PictureTrack pictures;
    SoundTrack sound;
    std::optional<audio::PcmSource> speaker;
    ImageHandle screen;
    double time = 0;
};

VideoObject::VideoObject(Size size) : Control(size) {
    theme::addRect(*this, localBounds(), colours::black);
    handleTouches([](const TouchEvent&) {});
    own(runtime::signal<FrameEvent>().add([this](const FrameEvent& frame) { advance(frame.delta); }));
}

VideoObject::~VideoObject() = default;

void VideoObject::onRemoved() {
    Control::onRemoved();
    onVideo.clear();
    playback_.reset();
}

void VideoObject::load(const FilePath& file) {
    if (playback_)
        playback_->screen->removeSelf();
    playback_.reset();
    isPlaying_ = false;
    // Of several loads in a row, only the last one opens its file.
    opening_.cancel();
    opening_ = own(timer::performWithDelay(0, [this, file] { open(file); }));
}

void VideoObject::open(const FilePath& file) {
    const auto bytes = files::read(file);
    if (!bytes) {
        onVideo.dispatch(
            {VideoEvent::Phase::Error, missingFileError, "The video " + file.name + " could not be read."});
        return;
    }
    auto playback = std::make_unique<Playback>(OggStreams::split(*bytes));
    if (!playback->pictures.isValid()) {
        onVideo.dispatch(
            {VideoEvent::Phase::Error, badFormatError, "The file " + file.name + " is not a Theora video."});
        return;
    }
    const Size size = playback->pictures.size();
    // A 640 by 360 video in a 320 by 240 field has the ratios 0.5 and 0.67; the smaller one gives
    // 320 by 180.
    const double scale = std::min(width() / size.width, height() / size.height);
    playback->screen = add<ImageObject>(nullptr, Size{size.width * scale, size.height * scale});
    // The picture due at time 0 is already on the screen when `Ready` goes out.
    playback->showPicture();
    playback_ = std::move(playback);
    onVideo.dispatch({VideoEvent::Phase::Ready});
}

// May be called before `Ready`: the wish is kept, and playing starts once the file is open. A
// later `load` clears it.
void VideoObject::play() {
    isPlaying_ = true;
}

void VideoObject::advance(double delta) {
    if (!isPlaying_ || !playback_)
        return;
    // Feeding comes before the test for the end, so that a queue that has run dry is refilled
    // while there are packets left.
    playback_->feedSpeaker();
    playback_->showPicture();
    if (playback_->hasEnded()) {
        // Cleared before the event, so that a listener's call to `play` is not undone afterwards.
        isPlaying_ = false;
        onVideo.dispatch({VideoEvent::Phase::Ended});
    } else {
        playback_->time += delta;
    }
}

Handle<VideoObject> native::newVideo(Size size) {
    return display::make<VideoObject>(size);
}

} // namespace platform
