#pragma once

#include <cstdint>
#include <span>

namespace platform::audio {

/// Something that a voice can read sound from. A frame is one sample for each channel.
class Samples {
public:
    virtual ~Samples() = default;

    /// Up to `count` interleaved frames from frame `first` on, valid until the next call. Empty at the end.
    virtual std::span<const float> read(std::int64_t first, std::int64_t count) = 0;

    double timeOf(std::int64_t frame) const { return static_cast<double>(frame) * 1000 / sampleRate; }
    std::int64_t frameAt(double time) const { return static_cast<std::int64_t>(time * sampleRate / 1000); }

    const int sampleRate;
    const int channels;

protected:
    Samples(int rate, int channelCount) : sampleRate(rate), channels(channelCount) {}

    /// The frames that `held` has of those asked for.
    std::span<const float> slice(std::span<const float> held, std::int64_t first, std::int64_t count) const {
        const auto start = std::min<std::size_t>(first * channels, held.size());
        return held.subspan(start, std::min<std::size_t>(count * channels, held.size() - start));
    }
};

} // namespace platform::audio
