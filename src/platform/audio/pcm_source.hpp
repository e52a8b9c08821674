#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace platform::audio {

/// Plays samples as they are handed in, outside the channels and under the master volume: a video's sound track.
/// It must not outlive the platform.
class PcmSource {
public:
    /// One or two channels.
    PcmSource(int sampleRate, int channels);
    ~PcmSource();

    /// Appends interleaved samples. Keep `queuedTime` at a few hundred milliseconds.
    void queue(std::span<const std::int16_t> samples);
    /// What has been queued and not yet played, on the platform's clock.
    double queuedTime() const;
    /// Drops what is queued.
    void clear();
    /// A new source is not paused.
    void setPaused(bool paused);
    void setVolume(double level);

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace platform::audio
