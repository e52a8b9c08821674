#include "game/objects/playlist.hpp"

#include "adventure/managers/scene/callbacks.hpp"

namespace game {

Playlist::Playlist(const std::string& key, const Json& record, const Json& handles)
    : indexFlag_("playlist-" + key + "-trackIndex"), name_(json::get(record, "name", "")),
      channel_(json::get(record, "channel", 0)) {
    for (const Json& track : json::elements(json::at(record, "tracks")))
        tracks_.push_back(
            {json::get(track, "name", ""), json::get<std::string>(handles, json::get(track, "handle", "")), {}});
}

void Playlist::start() {
    if (isPlaying())
        return;
    setVolume(0);
    playOrStartOver(index_.value_or(storedIndex()));
}

OptionalText Playlist::trackName() const {
    const int index = storedIndex();
    return hasTrack(index) ? OptionalText(tracks_[index - 1].name) : std::nullopt;
}

int Playlist::storedIndex() const {
    return Scene_GetFlag(indexFlag_, "bedroomRadio").valueOr(1);
}

bool Playlist::play(int index) {
    index_ = index;
    if (!hasTrack(index) || !tracks_[index - 1].path)
        return false;
    Track& track = tracks_[index - 1];
    if (!track.stream)
        track.stream = audio::loadStream({*track.path});
    const auto onComplete = [this](const audio::Completion& end) {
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
    playOrStartOver(*index_ + 1);
    Scene_SetFlag(indexFlag_, *index_, "bedroomRadio");
}

} // namespace game
