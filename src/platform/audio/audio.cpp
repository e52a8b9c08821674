/*
 * Carries out the audio calls as small operations on the Mixer's numbered channels. A channel has
 * a lasting volume and may hold one Play with its own position, envelope and pause state. playOn
 * finds that play or gives null, which lets its callers treat bad numbers and idle channels alike.
 * Calls for all channels repeat the one-channel call through countChannels. Nothing is mixed here:
 * play only fills the channel, and the rest is left to the Mixer.
 */
#include "platform/audio/audio.hpp"

#include "platform/audio/mixer.hpp"
#include "platform/audio/sound.hpp"

namespace platform::audio {
namespace {

// The pointer leads into the channel's optional, so it must not be kept past the end of that play.
Play* playOn(int number) {
    Channel* channel = Mixer::get().channel(number);
    return channel && channel->play ? &*channel->play : nullptr;
}

/// Applies the operation to every channel and counts those that it affected.
int countChannels(const std::function<int(int channel)>& operation) {
    int affected = 0;
    for (int number = 1; number <= totalChannels; ++number)
        affected += operation(number);
    return affected;
}

/// Also turns what is not a number into 0.
double within(double value, double highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

int setPaused(int channel, bool paused) {
    Play* play = playOn(channel);
    // exchange hands back the old state, so pausing a paused channel counts 0 and changes nothing.
    return play && std::exchange(play->isPaused, paused) != paused;
}

bool isStream(const SoundHandle& sound) {
    return sound && sound->kind == Sound::Kind::Stream;
}

bool isBusyStream(const SoundHandle& sound) {
    return isStream(sound) && countChannels([&](int number) { return getSound(number) == sound; }) > 0;
}

} // namespace

SoundHandle loadSound(const FilePath& file) {
    return Sound::load(file, Sound::Kind::Whole);
}

SoundHandle loadStream(const FilePath& file) {
    return Sound::load(file, Sound::Kind::Stream);
}

double getDuration(const SoundHandle& sound) {
    return sound ? sound->duration() : 0;
}

FilePath getFile(const SoundHandle& sound) {
    return sound ? sound->file : FilePath();
}

void reserveChannels(int count) {
    Mixer::get().reserved = std::clamp(count, 0, totalChannels);
}

int findFreeChannel() {
    // With 2 reserved the search starts at 3; with all 32 reserved it does not run and the result
    // is 0. Reserved channels can still be played on by number.
    for (int number = Mixer::get().reserved + 1; number <= totalChannels; ++number) {
        if (!isChannelActive(number))
            return number;
    }
    return 0;
}

int play(const SoundHandle& sound, PlayOptions options) {
    const int number = options.channel == 0 ? findFreeChannel() : options.channel;
    Channel* channel = Mixer::get().channel(number);
    // This also covers a full set, where findFreeChannel gave 0, which names no channel. The busy
    // test must come before emplace, which would replace a running play without going through
    // finish.
    if (!sound || !channel || channel->play || isBusyStream(sound))
        return 0;
    Play& started = channel->play.emplace(Play{.sound = sound,
                                               .position = sound->startTime,
                                               .loops = options.loops,
                                               .envelope = Ramp(0),
                                               .onComplete = std::move(options.onComplete)});
    // The fade-in runs on the play's envelope and not on the channel's volume, so the two can move
    // independently.
    started.envelope.moveTo(1, options.fadeIn);
    if (options.owner)
        options.owner->keep(Task(started.interest));
    return number;
}

int pause(int channel) {
    return setPaused(channel, true);
}

int pauseAll() {
    return countChannels(pause);
}

int resume(int channel) {
    return setPaused(channel, false);
}

int resumeAll() {
    return countChannels(resume);
}

int stop(int channel) {
    if (!playOn(channel))
        return 0;
    Mixer::get().finish(channel, false);
    return 1;
}

int stopAll() {
    return countChannels(stop);
}

int stopWithDelay(int channel, double delay) {
    Play* play = playOn(channel);
    // The delay belongs to the play, so a later play on the same channel is not cut short by it.
    if (play)
        play->stopsIn = delay;
    return play != nullptr;
}

int fadeOut(int channel, double time) {
    if (Play* play = playOn(channel))
        play->envelope.moveTo(0, time);
    return stopWithDelay(channel, time);
}

bool seek(int channel, double time) {
    Play* play = playOn(channel);
    if (!play)
        return false;
    // A time past the end lands on the end and a negative one on 0. The voice is dropped as well,
    // so that it does not go on from the old position.
    play->position = within(time, play->sound->duration());
    play->voice.reset();
    return true;
}

bool seek(const SoundHandle& sound, double time) {
    if (isStream(sound))
        sound->startTime = within(time, sound->duration());
    // For a null handle every idle channel matches, but seek finds no play there, so nothing moves
    // and the count stays 0.
    const int moved = countChannels([&](int number) { return getSound(number) == sound && seek(number, time); });
    return moved > 0 || isStream(sound);
}

bool seekAll(double time) {
    return countChannels([time](int number) { return seek(number, time); }) > 0;
}

bool rewind(int channel) {
    return seek(channel, 0);
}

bool rewind(const SoundHandle& sound) {
    // A whole sound that is not playing is at its start already.
    return seek(sound, 0) || sound;
}

bool rewindAll() {
    return seekAll(0);
}

bool isChannelPlaying(int channel) {
    return isChannelActive(channel) && !isChannelPaused(channel);
}

bool isChannelPaused(int channel) {
    const Play* play = playOn(channel);
    return play && play->isPaused;
}

bool isChannelActive(int channel) {
    return playOn(channel) != nullptr;
}

SoundHandle getSound(int channel) {
    const Play* play = playOn(channel);
    return play ? play->sound : nullptr;
}

double getPosition(int channel) {
    const Play* play = playOn(channel);
    return play ? play->position : 0;
}

void setVolume(int channel, double level) {
    fade(channel, 0, level);
}

double getVolume(int channel) {
    const Channel* found = Mixer::get().channel(channel);
    return found ? found->volume.level() : 0;
}

void fade(int channel, double time, double level) {
    // Works on an idle channel too, since the volume is the channel's and not the play's.
    if (Channel* found = Mixer::get().channel(channel))
        found->volume.moveTo(within(level, 1), time);
}

void setMasterVolume(double level) {
    Mixer::get().masterVolume = within(level, 1);
}

double getMasterVolume() {
    return Mixer::get().masterVolume;
}

} // namespace platform::audio
