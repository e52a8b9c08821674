#pragma once

#include "platform/audio/audio.hpp"
#include "quimble/service.hpp"

namespace quimble {

/// The master volume and muting, both kept in the data store.
class Audio : public Service {
public:
    Audio() : Service("audio") {}

    void postInit() override;

    void setVolume(double level);
    double getVolume() const { return platform::audio::getMasterVolume(); }
    void mute();
    void unmute();
    bool isMuted() const;
    /// Tells whether it is muted now.
    bool toggleMute();
};

struct PlayOptions {
    platform::audio::PlayOptions playback;
    /// For the channel that takes the play.
    std::optional<double> volume;
};

struct Playback {
    int channel = 0;
    platform::SoundHandle handle;
};

/// A system whose channels share one stored volume.
class ChannelRange : public Service {
public:
    void postInit() override;

    void setVolume(double level);
    double getVolume() const { return platform::audio::getVolume(lowest_); }

protected:
    ChannelRange(std::string_view systemName, int lowest, int highest)
        : Service(systemName), lowest_(lowest), highest_(highest) {}

    static std::optional<Playback> start(const platform::SoundHandle& sound, const PlayOptions& options);

private:
    int lowest_;
    int highest_;
};

/// Named tracks, played as streams. An operation on a track that is not loaded does nothing and gives false.
class Music : public ChannelRange {
public:
    struct Track {
        platform::FilePath file;
        platform::SoundHandle handle;
        int channel = 0; ///< 0 unless it is playing.
    };

    Music();
    ~Music() override;

    void add(const std::string& track, platform::FilePath file) { tracks_[track].file = std::move(file); }
    std::optional<Track> get(std::string_view track) const { return lookUp(tracks_, track); }
    std::size_t count() const { return tracks_.size(); }
    bool load(const std::string& track);
    bool loaded(std::string_view track) const { return get(track).value_or(Track{}).handle != nullptr; }
    bool unload(const std::string& track) { return stop(track); }

    /// Always from the track's beginning.
    std::optional<Playback> play(const std::string& track, const PlayOptions& options = {});
    /// Also unloads it.
    bool stop(const std::string& track);
    bool pause(std::string_view track) { return platform::audio::pause(channelOf(track)) > 0; }
    bool resume(std::string_view track) { return platform::audio::resume(channelOf(track)) > 0; }
    bool rewind(std::string_view track) { return platform::audio::rewind(get(track).value_or(Track{}).handle); }

private:
    int channelOf(std::string_view track) const;

    Named<Track> tracks_;
};

/// Named effects, each in one or more file formats.
class Sound : public ChannelRange {
public:
    enum class Format { Wav, Mp3, Ogg, Aac, Caf, Aif };

    Sound() : ChannelRange("sound", 2, platform::audio::totalChannels) {}

    /// The format is the file's extension. A deferred sound is loaded when it is first asked for.
    void add(const std::string& sound, const platform::FilePath& file, bool deferred = false);
    platform::SoundHandle get(const std::string& sound, std::optional<Format> format = {});
    /// Without a format it removes all, and is true only when the sound had every one.
    bool remove(const std::string& sound, std::optional<Format> format = {});
    std::optional<Playback> play(const std::string& sound, const PlayOptions& options = {},
                                 std::optional<Format> format = {});

    void setDefaultFormat(Format format) { defaultFormat_ = format; }
    Format getDefaultFormat() const { return defaultFormat_; }

private:
    struct Entry {
        std::optional<platform::FilePath> deferred;
        platform::SoundHandle handle;
    };

    std::map<std::pair<std::string, Format>, Entry> sounds_;
    Format defaultFormat_ = Format::Wav;
};

} // namespace quimble
