#pragma once

#include "game/prelude.hpp"
#include "platform/audio/audio.hpp"

namespace game {

/// One of the radio's programmes: its tracks follow one another for ever, on a channel of its own.
class Playlist {
public:
    /// From its record and the table of handles in "radio.dat".
    Playlist(const std::string& key, const Json& record, const Json& handles);

    /// Unless it is playing, starts silent with the track that it had reached, if that track has a stream.
    void startStation();
    /// Unless it is playing, starts with the track that it reached in this run, as loud as its channel is.
    void startStatic();
    bool isPlaying() const { return audio::isChannelPlaying(channel_); }
    void setVolume(double level) const { audio::setVolume(channel_, level); }

    /// Language keys.
    const std::string& name() const { return name_; }
    std::optional<std::string> trackName() const;

private:
    struct Track {
        std::string name;
        std::optional<std::string> path;
        SoundHandle stream;
    };

    int storedIndex() const;
    bool hasTrack(int index) const { return index >= 1 && index <= std::ssize(tracks_); }
    bool play(int index);
    void playOrStartOver(int index);
    void advance();

    std::string indexFlag_;
    std::string name_;
    int channel_;
    std::vector<Track> tracks_;
    /// From 1.
    std::optional<int> index_;
    Scope scope_;
};

} // namespace game
