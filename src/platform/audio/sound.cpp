#include "platform/audio/sound.hpp"

#include "platform/base/log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace platform {
namespace {

/// A longer sound is decoded anew for each play, whatever its kind, to bound the memory.
constexpr double longestKept = 30'000;
constexpr std::int64_t absurdSeconds = 4 * 60 * 60;

/// Holds back standard error, on which the MP3 decoder remarks about every seek, and cannot be told not to.
class Hush {
public:
    Hush() {
        if (const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
            if (saved_ >= 0)
                dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }

private:
    int saved_ = -1;
};

/// Whether the file is smaller than the header of its first frame says. Without that header nobody can tell.
bool isMp3CutShort(const std::filesystem::path& path) {
    std::string start(8192, '\0');
    std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start));
    // The header's name, then four bytes each: flags that announce the next two, the frames, the bytes.
    const std::size_t header = std::min(start.find("Xing\0\0\0", 0, 7), start.find("Info\0\0\0", 0, 7));
    if (header > start.size() - 16 || (start[header + 7] & 3) != 3)
        return false;
    std::uintmax_t promised = 0;
    for (const unsigned char byte : start.substr(header + 12, 4))
        promised = promised << 8 | byte;
    std::error_code unreadable;
    return std::filesystem::file_size(path, unreadable) < promised;
}

bool isCutShort(const std::filesystem::path& path, SNDFILE* decoder, const SF_INFO& info) {
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG)
        return isMp3CutShort(path);
    // For other formats the library makes do with what there is, and says so only in its notes.
    std::array<char, 4096> buffer{};
    sf_command(decoder, SFC_GET_LOG_INFO, buffer.data(), buffer.size());
    const std::string_view notes(buffer.data());
    const auto has = [](std::string_view text, std::string_view part) {
        return text.find(part) != std::string_view::npos;
    };
    const std::string_view fromData = notes.substr(std::min(notes.find("\ndata :"), notes.size()));
    return has(fromData.substr(0, fromData.find('\n', 1)), "should be") || has(notes, "lacks an end-of-stream");
}

std::optional<std::string_view> findFault(const std::filesystem::path& path, SNDFILE* decoder, const SF_INFO& info) {
    if (!decoder)
        return "it is missing or not a sound";
    if (info.channels > 2 || info.samplerate < 1000 || info.samplerate > 384'000)
        return "its format is not supported";
    if (info.frames <= 0 || info.frames / info.samplerate > absurdSeconds)
        return "it has no sensible length";
    if (isCutShort(path, decoder, info))
        return "it is cut short";
    return std::nullopt;
}

} // namespace

SoundHandle Sound::load(const FilePath& file, Kind kind) {
    const auto path = files::resolve(file);
    if (!path)
        return nullptr;
    SF_INFO info{};
    const Decoder decoder = open(file, info);
    if (const auto fault = findFault(*path, decoder.get(), info)) {
        logWarning("cannot load the sound {}: {}", file.name, *fault);
        return nullptr;
    }
    return std::make_shared<Sound>(file, kind, info);
}

Sound::Sound(FilePath source, Kind soundKind, const SF_INFO& info)
    : Samples(info.samplerate, info.channels), file(std::move(source)), kind(soundKind), frames_(info.frames) {}

Sound::Decoder Sound::open(const FilePath& file, SF_INFO& info) {
    const auto path = files::resolve(file);
    const Hush hush;
    return {path ? sf_open(path->c_str(), SFM_READ, &info) : nullptr, sf_close};
}

std::span<const float> Sound::read(std::int64_t first, std::int64_t count) {
    count = std::min(count, frames_ - first);
    if (count <= 0)
        return {};
    if (kind == Kind::Stream || duration() > longestKept) {
        decoded_.clear();
        decode(first, count);
        return decoded_;
    }
    if (const std::int64_t kept = std::ssize(decoded_) / channels; first + count > kept) {
        decode(kept, first + count - kept);
        if (first + count == frames_)
            decoder_.reset();
    }
    return slice(decoded_, first, count);
}

bool Sound::seekDecoder(std::int64_t frame) {
    // An MP3 frame builds on those before it, and would crackle without them.
    constexpr double runUpTime = 400;
    const std::int64_t runUp = std::min(frame, frameAt(runUpTime));
    std::vector<float> unheard(runUp * channels);
    decoderFrame_ = -1;
    const Hush hush;
    return sf_seek(decoder_.get(), frame - runUp, SEEK_SET) >= 0 &&
           sf_readf_float(decoder_.get(), unheard.data(), runUp) == runUp;
}

void Sound::decode(std::int64_t first, std::int64_t count) {
    if (!decoder_ && !failed_) {
        SF_INFO info{};
        decoder_ = open(file, info);
        decoderFrame_ = 0;
        failed_ = !decoder_ || info.channels != channels;
        if (failed_)
            logWarning("cannot read the sound {} any more", file.name);
    }
    if (failed_ || (first != decoderFrame_ && !seekDecoder(first)))
        return;
    const std::size_t before = decoded_.size();
    decoded_.resize(before + count * channels);
    const sf_count_t got = std::max<sf_count_t>(sf_readf_float(decoder_.get(), decoded_.data() + before, count), 0);
    decoded_.resize(before + got * channels);
    decoderFrame_ = first + got;
}

} // namespace platform
