#pragma once

#include "adventure/prelude.hpp"
#include "platform/audio/audio.hpp"

namespace adventure {

/// A small playlist that plays straight on the platform's channels, apart from the audio manager.
/// Wherever a channel may be left out, that means every channel.
class QXMusic {
public:
    struct Track {
        FilePath file;
        std::string name;
        /// Null until the track is first played.
        SoundHandle handle;
    };

    /// Returns true to keep the playlist from moving on.
    using CompletionHandler = std::function<bool(const audio::Completion&)>;

    struct PlayOptions {
        /// 0 for `findFreeChannel`.
        int channel = 0;
        int loops = 0;
        double fadeIn = 0;
        CompletionHandler onComplete;
    };

    /// Without channels of its own it plays on any free one.
    explicit QXMusic(std::vector<int> channels = {}) : channels_(std::move(channels)) {}
    ~QXMusic() { destroy(); }
    /// Stops its channels and lets go of every track.
    void destroy();

    /// Gives the number of tracks and the name.
    std::pair<int, std::string> add(const std::string& path, const std::string& name,
                                    BaseDir base = BaseDir::Resources);
    /// Plays the first track of that name, else the current one.
    void play(const std::string& name, PlayOptions options);
    void play(const std::string& name) { play(name, {}); }
    void next(CompletionHandler onComplete = {});
    void pause(std::optional<int> channel = {});
    void fadeOut(double time = 500, Action onDone = {}, std::optional<int> channel = {});
    void stop(std::optional<int> channel = {});
    void setVolume(double level);
    double getVolume() const { return volume_; }
    /// 0 when there is none.
    int findFreeChannel() const;
    /// Null until a track has been added.
    const Track* currentTrack() const { return tracks_.empty() ? nullptr : &tracks_[currentTrack_]; }

    bool random = false;
    bool loop = true;
    bool enabled = true;

private:
    void playTrack(Track& track, PlayOptions options);

    const std::vector<int> channels_;
    std::vector<Track> tracks_;
    /// Both count from 0. They differ after an `add` in random order, which draws a track but keeps the position.
    int currentIndex_ = 0;
    int currentTrack_ = 0;
    double volume_ = 1;
    Scope scope_;
};

} // namespace adventure
