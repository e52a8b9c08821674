#pragma once

#include "adventure/managers/audio/callbacks.hpp"

namespace adventure::managers {

/// A named list of sounds that plays in turn, at random or all at once, until it is stopped.
class AudioArea {
public:
    enum class Type { Sequential, Random, Simultaneous };

    virtual ~AudioArea() { stopChannels(); }

    virtual void stop();
    void pause();
    /// Also while it is paused.
    bool isPlaying() const { return isPlaying_; }
    bool isPaused() const { return isPaused_; }

protected:
    AudioArea(std::string name, const Json& record, std::string_view listKey);

    const std::string& name() const { return name_; }
    /// Begins to play, unless it does already or was stopped since the last scene load and is not forced.
    void start(bool force, std::optional<double> volume = {});
    void setPaused(bool paused) { isPaused_ = paused; }
    void resumeChannels();
    /// Whether each entry is followed by itself.
    bool repeatsEntries() const { return type_ == Type::Simultaneous || entries_.size() == 1; }
    /// The channels on which the area's own sounds are now.
    std::vector<int> activeChannels() const;
    Scope& scope() { return scope_; }

private:
    virtual Playback playEntry(const std::string& entry, SoundOptions options) = 0;

    void playNext(std::optional<double> volume = {});
    /// Positions count from 1.
    void playAt(int position, std::optional<double> volume = {});
    void stopChannels();

    const std::string name_;
    const std::optional<Type> type_;
    const std::vector<std::string> entries_;
    int position_ = 0;
    /// The plays that have not ended. Each is watched by its own completion handler.
    std::vector<std::shared_ptr<Playback>> plays_;
    bool isPlaying_ = false;
    bool isPaused_ = false;
    bool hasBeenStopped_ = false;
    Scope scope_;
};

/// Ambience that belongs to scenes.
class SoundArea : public AudioArea {
public:
    SoundArea(std::string name, const Json& record) : AudioArea(std::move(name), record, "sounds") {}

    void play(bool force = false);
    void resume();
    /// In the scene of that name or alias, else in the current one.
    bool shouldBePlaying(const OptionalText& scene = {}) const;

private:
    Playback playEntry(const std::string& entry, SoundOptions options) override;
};

/// A playlist that is started and stopped by name.
class MusicArea : public AudioArea {
public:
    MusicArea(std::string name, const Json& record);

    void play(std::optional<double> volume = {}, bool force = false);
    void stop() override;
    void resume();
    void fadeOut(OptionalTime time);
    void fadeIn(OptionalTime time);
    void setVolume(double level);
    /// Moves that track, else every track that the area has played.
    void seekToPosition(double time, const SoundHandle& track = {});
    void seekToRandomPosition();

private:
    Playback playEntry(const std::string& entry, SoundOptions options) override;

    std::vector<SoundHandle> tracks_;
    Task pendingStart_;
};

} // namespace adventure::managers
