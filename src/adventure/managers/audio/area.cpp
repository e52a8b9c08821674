/*
 * Plays a named list of sounds or music in turn, at random or all together. `start` plays the
 * first entries, and each completed play leads to the next through `playEntry`, which sound and
 * music areas carry out differently. The running plays are held in `plays_`, and letting go of
 * them is what ends the chain. Sound areas also check the scene's rules before they start, while
 * music areas add fading and seeking.
 */
#include "adventure/managers/audio/area.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/events.hpp"
#include "adventure/managers/scene/callbacks.hpp"
#include "platform/base/random.hpp"

namespace adventure::managers {
namespace {

constexpr double startDelay = 1;

std::optional<AudioArea::Type> typeNamed(std::string_view name) {
    if (name == "sequential")
        return AudioArea::Type::Sequential;
    if (name == "random")
        return AudioArea::Type::Random;
    return name == "simultaneous" ? std::optional(AudioArea::Type::Simultaneous) : std::nullopt;
}

} // namespace

AudioArea::AudioArea(std::string name, const Json& record, std::string_view listKey)
    : name_(std::move(name)), type_(typeNamed(json::get(record, "type", ""))),
      entries_(json::list<std::string>(json::at(record, listKey))) {
    // A stop holds until the next scene has loaded. Before that, only a forced start gets past it.
    scope_.listen<event::SceneLoaded>([this](const auto&) { hasBeenStopped_ = false; });
}

void AudioArea::start(bool force, std::optional<double> volume) {
    if (isPlaying_ || (hasBeenStopped_ && !force))
        return;
    isPlaying_ = true;
    hasBeenStopped_ = false;
    if (type_ != Type::Simultaneous)
        return playNext(volume);
    for (int position = 1; position <= std::ssize(entries_); ++position)
        playAt(position, volume);
}

void AudioArea::playNext(std::optional<double> volume) {
    const int count = std::ssize(entries_);
    // Positions count from 1. In sequence, position 2 of 3 leads to 2 % 3 + 1 = 3, and 3 leads
    // back to 1. The test of the count also keeps an empty list from dividing by zero.
    if (type_ && count > 0)
        playAt(type_ == Type::Random ? rng::otherThan(position_, 1, count) : position_ % count + 1, volume);
}

void AudioArea::playAt(int position, std::optional<double> volume) {
    position_ = position;
    // Made before the sound starts, so that the completion can refer to it. The completion holds
    // it only weakly: a shared pointer would keep the play alive after `plays_` is cleared, and
    // the chain would go on after a stop.
    const auto play = std::make_shared<Playback>();
    const auto goOn = [this, position, watched = std::weak_ptr(play)](const audio::Completion& end) {
        // An area that has been stopped or destroyed meanwhile has let go of the play.
        if (watched.expired())
            return;
        std::erase(plays_, watched.lock());
        if (end.completed)
            type_ == Type::Simultaneous ? playAt(position) : playNext();
    };
    *play = playEntry(entries_[position - 1], {.volume = volume, .onComplete = goOn});
    // A play that got no channel is not kept, so it expires on return and nothing follows it.
    if (play->channel > 0)
        plays_.push_back(play);
}

std::vector<int> AudioArea::activeChannels() const {
    std::vector<int> channels;
    // A channel can pass to another sound in the very frame of a stop, before the completion says so.
    for (const auto& play : plays_) {
        if (audio::getSound(play->channel) == play->handle)
            channels.push_back(play->channel);
    }
    return channels;
}

void AudioArea::stop() {
    if (!std::exchange(isPlaying_, false))
        return;
    hasBeenStopped_ = true;
    stopChannels();
}

void AudioArea::stopChannels() {
    // The channels are a list of their own, so a completion that erases from `plays_` meanwhile
    // cannot upset this loop.
    std::ranges::for_each(activeChannels(), audio::stop);
    plays_.clear();
}

// A paused area still counts as playing, so `start` refuses it until it has been stopped.
void AudioArea::pause() {
    if (!isPlaying_)
        return;
    isPaused_ = true;
    std::ranges::for_each(activeChannels(), audio::pause);
}

void AudioArea::resumeChannels() {
    isPaused_ = false;
    std::ranges::for_each(activeChannels(), audio::resume);
}

void SoundArea::play(bool force) {
    if (isPlaying())
        return;
    // The rules are checked after the delay, as the scene or its flags may have changed by then.
    // If several calls are waiting, the first to start makes the others return in `start`.
    scope().keep(Scene_NewTimer(startDelay, [this, force] {
        if (force || shouldBePlaying())
            start(force);
    }));
}

void SoundArea::resume() {
    if (isPlaying())
        resumeChannels();
}

bool SoundArea::shouldBePlaying(const OptionalText& scene) const {
    if (Game_IsInFrontEnd())
        return false;
    if (name() == "global")
        return true;
    const OptionalText alias = scene ? Scene_GetAlias(*scene).value_or(*scene) : Scene_GetCurrentSceneAlias();
    if (!alias)
        return false;
    const auto& rules = json::elements(json::at(Audio_GetSoundAreaScenes(), *alias));
    // A plain name in the scene's rules lets the area play regardless of flags. A record lets it
    // play only while a flag has the given value: with `area` "wind", `scene` "cave", `flag`
    // "open" and `value` true, "wind" plays while "open" is true in "cave". Only the first record
    // for the area is looked at.
    if (std::ranges::count(rules, Json(name())) > 0)
        return true;
    const auto rule = std::ranges::find(rules, name(), [](const Json& entry) { return json::get(entry, "area", ""); });
    return rule != rules.end() &&
           Scene_GetFlag(json::get(*rule, "flag", ""), json::get(*rule, "scene", "")) == json::at(*rule, "value");
}

Playback SoundArea::playEntry(const std::string& entry, SoundOptions options) {
    // Playing it again on completion would leave a gap of up to a frame, which ticks in a steady hum.
    if (repeatsEntries())
        options.loops = audio::loopForever;
    return Audio_PlaySound(entry, std::move(options));
}

MusicArea::MusicArea(std::string name, const Json& record) : AudioArea(std::move(name), record, "music") {
    scope().listen<event::GameReset>([this](const auto&) {
        for (const int channel : activeChannels())
            audio::rewind(channel);
    });
}

void MusicArea::play(std::optional<double> volume, bool force) {
    if (isPlaying())
        return;
    // A newer call replaces one that is still waiting, so the last volume and `force` win.
    pendingStart_.cancel();
    pendingStart_ = scope().keep(timer::performWithDelay(startDelay, [=, this] { start(force, volume); }));
}

void MusicArea::stop() {
    // Must come first, since the base class does nothing for an area that is not playing yet, and
    // the waiting start would still go ahead.
    pendingStart_.cancel();
    AudioArea::stop();
}

void MusicArea::resume() {
    isPaused() ? resumeChannels() : play();
}

void MusicArea::fadeOut(OptionalTime time) {
    if (!time || !isPlaying())
        return;
    // Marked at once, although the channels are paused only when the time is up. From here on
    // `resume` takes the way through `resumeChannels` instead of `play`.
    setPaused(true);
    scope().keep(timer::performWithDelay(*time, [this] { pause(); }));
}

void MusicArea::fadeIn(OptionalTime time) {
    if (time)
        resume();
}

void MusicArea::setVolume(double level) {
    for (const int channel : activeChannels())
        audio::setVolume(channel, level);
}

void MusicArea::seekToPosition(double time, const SoundHandle& track) {
    for (const SoundHandle& moved : track ? std::vector{track} : tracks_)
        audio::seek(moved, time);
}

void MusicArea::seekToRandomPosition() {
    for (const SoundHandle& track : tracks_)
        seekToPosition(rng::integer(0, static_cast<int>(audio::getDuration(track))), track);
}

Playback MusicArea::playEntry(const std::string& entry, SoundOptions options) {
    Playback playback = Audio_PlayMusic(entry, std::move(options));
    // Each handle is kept once, however often it is played, so that seeking moves every track a
    // single time. A track can be sought only after its first play.
    if (playback.handle && std::ranges::count(tracks_, playback.handle) == 0)
        tracks_.push_back(playback.handle);
    return playback;
}

} // namespace adventure::managers
