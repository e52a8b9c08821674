/*
 * Plays a list by chaining: play starts the current track in the sound or the music system, and
 * the end of that track comes back to onTrackEnded, which steps on and calls play again. The list
 * therefore goes round until it is stopped or paused. The callbacks belong to scope_, and clearing
 * it breaks the chain.
 */
#include "quimble/playlist.hpp"

#include "quimble/core.hpp"

namespace quimble {

using namespace platform;

Playlist::Playlist(Params params) : params_(std::move(params)) {
    // getName dereferences the name without a test, so there must be one from the start.
    if (!params_.name)
        params_.name = Random::string(10);
}

void Playlist::shuffle() {
    Utils::shuffleTable(params_.tracks);
}

// The volume is for this track alone, as onTrackEnded starts the next one without any.
void Playlist::play(std::optional<double> volume) {
    // Also covers an empty list, where the index is 1 and the count 0.
    if (index_ > count())
        return;
    const Track& track = params_.tracks[index_ - 1];
    const PlayOptions options{{.channel = params_.channel,
                               .onComplete = [this](const audio::Completion& end) { onTrackEnded(end); },
                               .owner = &scope_},
                              volume};
    playback_ =
        track.isSound ? core().sound.play(track.name, options, track.format) : core().music.play(track.name, options);
}

void Playlist::pause() {
    if (const auto music = currentMusic())
        core().music.pause(*music);
    // For a sound this flag is the whole pause: onTrackEnded sees it and does not go on.
    isPaused_ = true;
}

void Playlist::resume() {
    if (const auto music = currentMusic()) {
        core().music.resume(*music);
    } else {
        next();
        play();
    }
    isPaused_ = false;
}

void Playlist::stop() {
    if (const auto music = currentMusic())
        core().music.stop(*music);
    playback_.reset();
    // Or a sound that plays on to its end would start the list again.
    scope_.clear();
}

void Playlist::rewind() {
    if (const auto music = currentMusic())
        core().music.rewind(*music);
}

void Playlist::setTrack(int index) {
    if (index >= 1 && index <= count())
        index_ = index;
}

std::optional<int> Playlist::getChannel() const {
    return playback_ ? std::optional(playback_->channel) : std::nullopt;
}

void Playlist::setVolume(double level) {
    if (playback_)
        audio::setVolume(playback_->channel, level);
}

std::optional<double> Playlist::getVolume() const {
    return playback_ ? std::optional(audio::getVolume(playback_->channel)) : std::nullopt;
}

std::optional<std::string> Playlist::currentMusic() const {
    if (index_ > count() || params_.tracks[index_ - 1].isSound)
        return std::nullopt;
    return params_.tracks[index_ - 1].name;
}

void Playlist::step(int direction) {
    // With a single track the index stays put, so that track repeats.
    if (count() < 2)
        return;
    // A random step is shorter than the whole list, so it cannot come back to the same track.
    // Adding count() keeps a step back from going negative: from track 1 of 4, (0 + 4 - 1) % 4 + 1
    // gives 4.
    const int places = isRandom_ ? Random::inRange(1, count() - 1) : count() + direction;
    setTrack((index_ - 1 + places) % count() + 1);
}

void Playlist::onTrackEnded(const audio::Completion& completion) {
    // A track that was cut short does not move the list on.
    if (!completion.completed || isPaused_)
        return;
    next();
    play();
    // The next track has been chosen and started by now, so getTrack() gives the new one.
    if (params_.onTrackChange)
        params_.onTrackChange();
}

} // namespace quimble
