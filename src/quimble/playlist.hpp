#pragma once

#include "quimble/systems/audio.hpp"

namespace quimble {

/// Music tracks and sounds, played one after the other, in order or at random. Tracks count from 1.
class Playlist {
public:
    /// A name in the sound system or, when `isSound` is off, in the music system.
    struct Track {
        std::string name;
        bool isSound = true;
        std::optional<Sound::Format> format;
    };

    struct Params {
        std::vector<Track> tracks;
        int channel = 0; ///< 0 for any.
        Action onTrackChange;
        std::optional<std::string> name;
    };

    explicit Playlist(Params params);
    ~Playlist() { stop(); }

    void add(Track track) { params_.tracks.push_back(std::move(track)); }
    int count() const { return static_cast<int>(params_.tracks.size()); }
    const std::vector<Track>& getTracks() const { return params_.tracks; }
    void shuffle();

    void play(std::optional<double> volume = {});
    // A sound cannot be held or cut short: it plays to its end, and `resume` goes on with the next track.
    void pause();
    void resume();
    void stop();
    void rewind();
    bool isPlaying() const { return playback_.has_value(); }
    bool isPaused() const { return isPaused_; }

    // These choose a track without starting it.
    void next() { step(1); }
    void previous() { step(-1); }
    void setTrack(int index);
    int getTrack() const { return index_; }

    void enableRandom() { isRandom_ = true; }
    void disableRandom() { isRandom_ = false; }
    bool isRandom() const { return isRandom_; }
    void setName(std::string name) { params_.name = std::move(name); }
    const std::string& getName() const { return *params_.name; }

    std::optional<int> getChannel() const;
    platform::SoundHandle getHandle() const { return playback_ ? playback_->handle : nullptr; }
    void setVolume(double level);
    std::optional<double> getVolume() const;

private:
    /// The current track's name, when it is music.
    std::optional<std::string> currentMusic() const;
    void step(int direction);
    void onTrackEnded(const platform::audio::Completion& completion);

    Params params_;
    int index_ = 1;
    std::optional<Playback> playback_;
    bool isPaused_ = false;
    bool isRandom_ = false;
    platform::Scope scope_;
};

} // namespace quimble
