#pragma once

#include "platform/audio/audio.hpp"
#include "platform/audio/samples.hpp"

#include <sndfile.h>

namespace platform {

/// A sound file. Nothing of it is decoded until it is heard.
class Sound : public audio::Samples {
public:
    enum class Kind { Whole, Stream };

    /// Null, and a line in the log, for a file that cannot be used.
    static SoundHandle load(const FilePath& file, Kind kind);
    Sound(FilePath source, Kind soundKind, const SF_INFO& info);

    double duration() const { return timeOf(frames_); }
    std::span<const float> read(std::int64_t first, std::int64_t count) override;

    const FilePath file;
    const Kind kind;
    /// Where a stream's next play begins.
    double startTime = 0;

private:
    using Decoder = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

    static Decoder open(const FilePath& file, SF_INFO& info);
    bool seekDecoder(std::int64_t frame);
    /// Appends to `decoded_`.
    void decode(std::int64_t first, std::int64_t count);

    const std::int64_t frames_;
    Decoder decoder_{nullptr, sf_close};
    std::int64_t decoderFrame_ = 0;
    bool failed_ = false;
    std::vector<float> decoded_;
};

} // namespace platform
