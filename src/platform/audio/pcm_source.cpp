/*
 * Holds samples that are handed in piece by piece until the mixer's voice has read them. A source
 * registers its queue with the mixer, whose polls advance the position and feed the voice. Frames
 * are numbered from the last clear, even after old ones are dropped.
 */
#include "platform/audio/pcm_source.hpp"

#include "platform/audio/mixer.hpp"

namespace platform::audio {

void PcmQueue::append(std::span<const std::int16_t> samples) {
    // The voice is a little behind the clock, so what has just been played is kept for a while.
    constexpr double keptTime = 1000;
    // Trims in lumps of over a second: at 2500 ms with nothing dropped yet, 1500 ms go and 1000
    // stay.
    if (const std::int64_t stale = frameAt(position_ - keptTime) - firstFrame_; stale > frameAt(keptTime)) {
        held_.erase(held_.begin(), held_.begin() + stale * channels);
        firstFrame_ += stale;
    }
    // An incomplete last frame is left out, which keeps the channels aligned.
    for (const std::int16_t sample : samples.first(samples.size() - samples.size() % channels))
        held_.push_back(static_cast<float>(sample) / 32768);
}

void PcmQueue::advance(double delta) {
    if (!isPaused)
        position_ = std::min(position_ + delta, endTime());
}

void PcmQueue::clear() {
    // The old voice would go on from a frame number that no longer fits.
    voice.reset();
    held_.clear();
    firstFrame_ = 0;
    position_ = 0;
}

std::span<const float> PcmQueue::read(std::int64_t first, std::int64_t count) {
    return slice(held_, std::max<std::int64_t>(first - firstFrame_, 0), count);
}

struct PcmSource::State : PcmQueue {
    using PcmQueue::PcmQueue;
};

PcmSource::PcmSource(int sampleRate, int channels) : state_(std::make_unique<State>(sampleRate, channels)) {
    if (sampleRate <= 0 || channels < 1 || channels > 2)
        throw std::invalid_argument("a PCM source needs a sample rate and one or two channels");
    Mixer::get().queues.push_back(state_.get());
}

PcmSource::~PcmSource() {
    // The mixer holds a bare pointer, so it must go before the state does.
    std::erase(Mixer::get().queues, state_.get());
}

void PcmSource::queue(std::span<const std::int16_t> samples) {
    state_->append(samples);
}

double PcmSource::queuedTime() const {
    return state_->endTime() - state_->position();
}

void PcmSource::clear() {
    state_->clear();
}

void PcmSource::setPaused(bool paused) {
    state_->isPaused = paused;
}

void PcmSource::setVolume(double level) {
    state_->volume = std::clamp(level, 0.0, 1.0);
}

} // namespace platform::audio
