/*
 * Splits an Ogg file into the packets of one Theora and one Vorbis stream and decodes them with
 * libtheora and libvorbis. `extractStream` gathers all packets of a stream in memory. Each track's
 * constructor takes the three header packets off the front, and what remains is data that
 * `advanceTo` and `decodeNext` use up in order. Packets are gone once decoded, so a track cannot
 * go back.
 */
#include "platform/native/video/tracks.hpp"

namespace platform {
namespace {

constexpr int headerPackets = 3;
constexpr unsigned largestSide = 4096;

// Takes the first packet and hands it to a decoder's function.
template <class Decode>
int decodeFirst(OggPackets& packets, Decode decode, bool isFirstOfStream = false) {
    // The packet only points at the bytes, so they are moved to a local string that outlives the
    // call.
    std::string bytes = std::move(packets.front());
    packets.pop_front();
    ogg_packet packet{.packet = reinterpret_cast<unsigned char*>(bytes.data()),
                      .bytes = std::ssize(bytes),
                      .b_o_s = isFirstOfStream,
                      .granulepos = -1};
    return decode(&packet);
}

// False when there are too few headers or `read` gives a negative number for one.
template <class Read>
bool readHeaders(OggPackets& packets, Read read) {
    for (int i = 0; i < headerPackets; ++i) {
        // Both libraries accept the first header only when it is marked as the beginning of the
        // stream. Success is 0 in one and positive in the other, hence the test for negative
        // numbers.
        if (packets.empty() || decodeFirst(packets, read, i == 0) < 0)
            return false;
    }
    return true;
}

// The packets of the first stream whose first packet starts with the signature.
OggPackets extractStream(std::string_view file, std::string_view signature) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    if (char* buffer = ogg_sync_buffer(&sync, std::ssize(file))) {
        std::ranges::copy(file, buffer);
        ogg_sync_wrote(&sync, std::ssize(file));
    }
    OggPackets packets;
    std::optional<ogg_stream_state> stream;
    // 0 means that the data is used up. A negative number means that bytes were skipped to find
    // the next page, and the search goes on.
    for (ogg_page page; const int found = ogg_sync_pageout(&sync, &page);) {
        if (found < 0)
            continue;
        const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
        if (!stream && ogg_page_bos(&page) && body.starts_with(signature))
            ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
        // Pages of other streams carry another serial number and are refused here.
        if (!stream || ogg_stream_pagein(&*stream, &page) != 0)
            continue;
        // A packet that runs on into a later page comes out once that page is in. A negative
        // number marks a gap, after which the loop continues.
        for (ogg_packet packet; const int whole = ogg_stream_packetout(&*stream, &packet);) {
            // The bytes are copied because they belong to the stream state, which reuses its
            // memory.
            if (whole > 0)
                packets.emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
        }
    }
    if (stream)
        ogg_stream_clear(&*stream);
    ogg_sync_clear(&sync);
    return packets;
}

// Colours are computed in 256ths. Luma 235 gives 298 * 219 + 128 = 65390, which is 255 after the
// shift; luma 255 gives 278 and is cut to 255.
std::uint8_t toByte(int times256) {
    const int value = times256 >> 8;
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

} // namespace

OggStreams OggStreams::split(std::string_view file) {
    return {extractStream(file, "\x80theora"), extractStream(file, "\x01vorbis")};
}

PictureTrack::PictureTrack(OggPackets packets) : packets_(std::move(packets)) {
    th_info_init(&info_);
    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    const auto read = [&](ogg_packet* packet) { return th_decode_headerin(&info_, &comment, &setup, packet); };
    // The headers must be followed by at least one picture, and the limit on the sides bounds the
    // memory for a frame. Otherwise `decoder_` stays null and the track is not valid.
    if (readHeaders(packets_, read) && !packets_.empty() &&
        std::max(info_.frame_width, info_.frame_height) <= largestSide)
        decoder_ = th_decode_alloc(&info_, setup);
    // The decoder keeps what it needs of the setup, so this can go at once.
    th_setup_free(setup);
    th_comment_clear(&comment);
}

PictureTrack::~PictureTrack() {
    th_decode_free(decoder_);
    th_info_clear(&info_);
}

std::optional<Bitmap> PictureTrack::advanceTo(double time) {
    bool hasChanged = false;
    // At 25 pictures a second, time 100 takes the pictures due at 0, 40 and 80 and returns only
    // the last. None may be left out, since a picture can build on those before it. A packet that
    // fails still counts, which keeps the later ones on time.
    for (; !packets_.empty() && nextTime() <= time; ++decoded_) {
        const auto decode = [&](ogg_packet* packet) { return th_decode_packetin(decoder_, packet, nullptr); };
        // The decoder returns 0 for a new picture and another number for a repeated one or an
        // error.
        hasChanged |= decodeFirst(packets_, decode) == 0;
    }
    return hasChanged ? std::optional(currentPicture()) : std::nullopt;
}

// From the studio-range Y'CbCr of BT.601.
Bitmap PictureTrack::currentPicture() const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder_, planes);
    // Colour planes may have half the width, and in 4:2:0 half the height too, so there row 7 uses
    // colour row 3.
    const int xShift = info_.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int yShift = info_.pixel_fmt == TH_PF_420 ? 1 : 0;
    const auto left = static_cast<int>(info_.pic_x);
    const auto top = static_cast<int>(info_.pic_y);

    Bitmap picture(static_cast<int>(info_.pic_width), static_cast<int>(info_.pic_height));
    std::uint8_t* out = picture.pixels.data();
    for (int y = top; y < top + picture.height; ++y) {
        const unsigned char* lumas = planes[0].data + y * planes[0].stride;
        const unsigned char* blues = planes[1].data + (y >> yShift) * planes[1].stride;
        const unsigned char* reds = planes[2].data + (y >> yShift) * planes[2].stride;
        for (int x = left; x < left + picture.width; ++x) {
            const int luma = 298 * (lumas[x] - 16) + 128;
            const int blue = blues[x >> xShift] - 128;
            const int red = reds[x >> xShift] - 128;
            *out++ = toByte(luma + 409 * red);
            *out++ = toByte(luma - 100 * blue - 208 * red);
            *out++ = toByte(luma + 516 * blue);
            *out++ = 255;
        }
    }
    return picture;
}

SoundTrack::SoundTrack(OggPackets packets) : packets_(std::move(packets)) {
    vorbis_info_init(&info_);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    const auto read = [&](ogg_packet* packet) { return vorbis_synthesis_headerin(&info_, &comment, packet); };
    // The block is set up only after the state, and the destructor relies on `isValid_` to know
    // that both exist.
    isValid_ = readHeaders(packets_, read) && vorbis_synthesis_init(&state_, &info_) == 0;
    if (isValid_)
        vorbis_block_init(&state_, &block_);
    vorbis_comment_clear(&comment);
}

SoundTrack::~SoundTrack() {
    if (isValid_) {
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
    }
    vorbis_info_clear(&info_);
}

std::vector<std::int16_t> SoundTrack::decodeNext() {
    // Blocks overlap, so the first packet gives no samples yet. A packet that fails is skipped.
    if (decodeFirst(packets_, [&](ogg_packet* packet) { return vorbis_synthesis(&block_, packet); }) == 0)
        vorbis_synthesis_blockin(&state_, &block_);
    float** planes = nullptr;
    const int count = vorbis_synthesis_pcmout(&state_, &planes);
    std::vector<std::int16_t> samples;
    for (int i = 0; i < count; ++i) {
        // The decoder has one plane for each channel, while the result alternates between them:
        // left, right, left, right for stereo.
        for (int channel = 0; channel < channels(); ++channel)
            samples.push_back(
                static_cast<std::int16_t>(std::lround(std::clamp(planes[channel][i], -1.F, 1.F) * 32767)));
    }
    // Marks the samples as taken; otherwise the next call would return them again.
    vorbis_synthesis_read(&state_, count);
    return samples;
}

} // namespace platform
