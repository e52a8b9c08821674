/*
 * Plays tracks in turn on one channel and keeps the position in a scene flag. Both ways of
 * starting choose an index and fall back to the first track if that one cannot play. A track that
 * ends by itself leads on to the next in the same way, and the new index is stored for later runs.
 */
#include "game/objects/playlist.hpp"

#include "adventure/managers/scene/callbacks.hpp"
#include "game/patterns/room.hpp"

namespace game {

Playlist::Playlist(const std::string& key, const Json& record, const Json& handles)
    : indexFlag_("playlist-" + key + "-trackIndex"), name_(json::get(record, "name", "")),
      channel_(json::get(record, "channel", 0)) {
    for (const Json& track : json::elements(json::at(record, "tracks")))
        tracks_.push_back(
            {json::get(track, "name", ""), json::get<std::string>(handles, json::get(track, "handle", "")), {}});
}

void Playlist::startStation() {
    // The index of this run comes before the stored one.
    const int index = index_.value_or(storedIndex());
    if (isPlaying() || !hasTrack(index) || !tracks_[index - 1].path)
        return;
    setVolume(0);
    playOrStartOver(index);
}

void Playlist::startStatic() {
    if (!isPlaying())
        playOrStartOver(index_.value_or(1));
}

OptionalText Playlist::trackName() const {
    const int index = storedIndex();
    return hasTrack(index) ? OptionalText(tracks_[index - 1].name) : std::nullopt;
}

int Playlist::storedIndex() const {
    // A flag that is missing or beyond the list counts as 1.
    return wholeNumberIn(Scene_GetFlag(indexFlag_, "bedroomRadio"), 1, static_cast<int>(tracks_.size())).value_or(1);
}

bool Playlist::play(int index) {
    // Noted before the checks, so advance() has an index to count from.
    index_ = index;
    if (!hasTrack(index) || !tracks_[index - 1].path)
        return false;
    Track& track = tracks_[index - 1];
    // Loaded on first use and kept for the following rounds.
    if (!track.stream)
        track.stream = audio::loadStream({*track.path});
    const auto onComplete = [this](const audio::Completion& end) {
        // A track that was cut off does not lead on to the next.
        if (end.completed)
            advance();
    };
    return audio::play(track.stream, {.channel = channel_, .onComplete = onComplete, .owner = &scope_}) != 0;
}

void Playlist::playOrStartOver(int index) {
    if (!play(index))
        play(1);
}

void Playlist::advance() {
    // After the last of three tracks, 4 does not exist, so 1 plays and 1 is stored.
    playOrStartOver(*index_ + 1);
    Scene_SetFlag(indexFlag_, *index_, "bedroomRadio");
}

} // namespace game
