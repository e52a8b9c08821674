#pragma once

#include "platform/base/geometry.hpp"
#include "platform/display/bitmap.hpp"

#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <deque>

namespace platform {

/// The packets of one stream of an Ogg file that have not been decoded yet.
using OggPackets = std::deque<std::string>;

/// The first Theora and the first Vorbis stream of an Ogg file. Either is empty when there is none.
struct OggStreams {
    OggPackets pictures;
    OggPackets sound;

    static OggStreams split(std::string_view file);
};

/// Decodes Theora pictures, one after the other.
class PictureTrack {
public:
    explicit PictureTrack(OggPackets packets);
    PictureTrack(const PictureTrack&) = delete;
    PictureTrack& operator=(const PictureTrack&) = delete;
    ~PictureTrack();

    /// Nothing else may be called on a track that is not.
    bool isValid() const { return decoder_ != nullptr; }
    Size size() const { return {static_cast<double>(info_.pic_width), static_cast<double>(info_.pic_height)}; }
    /// The picture that is due at a time, unless it is the one given before. Time only goes forward.
    std::optional<Bitmap> advanceTo(double time);
    bool hasEndedAt(double time) const { return packets_.empty() && time >= nextTime(); }

private:
    double nextTime() const { return decoded_ * 1000.0 * info_.fps_denominator / info_.fps_numerator; }
    Bitmap currentPicture() const;

    OggPackets packets_;
    th_info info_;
    th_dec_ctx* decoder_ = nullptr;
    int decoded_ = 0;
};

/// Decodes Vorbis sound, a packet at a time.
class SoundTrack {
public:
    explicit SoundTrack(OggPackets packets);
    SoundTrack(const SoundTrack&) = delete;
    SoundTrack& operator=(const SoundTrack&) = delete;
    ~SoundTrack();

    bool isValid() const { return isValid_; }
    int sampleRate() const { return static_cast<int>(info_.rate); }
    /// Channels beyond the second are left out.
    int channels() const { return std::min(info_.channels, 2); }
    bool hasMore() const { return isValid_ && !packets_.empty(); }
    /// Interleaved samples; there may be none.
    std::vector<std::int16_t> decodeNext();

private:
    OggPackets packets_;
    vorbis_info info_;
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    bool isValid_ = false;
};

} // namespace platform
