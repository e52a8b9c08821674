#pragma once

#include "platform/base/scope.hpp"
#include "platform/files/files.hpp"

namespace platform {

class Sound;

/// Loaded audio data: a whole sound or a stream. It is released with its last handle; a play holds one.
using SoundHandle = std::shared_ptr<Sound>;

/// Numbered channels, each playing one thing at a time at a volume of its own.
/// A number that names no channel, 0 included, and a null handle are ignored everywhere.
namespace audio {

constexpr int totalChannels = 32;
constexpr int loopForever = -1;

/// Sent once for every play, at the start of a frame and never from inside another call.
struct Completion {
    int channel = 0;
    /// True at the natural end, false when the play was stopped.
    bool completed = false;
    SoundHandle handle;
};

using CompletionListener = std::function<void(const Completion&)>;

struct PlayOptions {
    /// 0 for the lowest free channel that is not reserved. A busy channel refuses the play.
    int channel = 0;
    /// Repeats after the first time through, or `loopForever`.
    int loops = 0;
    /// Rises from silence to the channel's volume over this time.
    double fadeIn = 0;
    CompletionListener onComplete;
    /// When given, `onComplete` is dropped as this scope ends. The sound plays on.
    Scope* owner = nullptr;
};

/// Decoded whole when it is first heard; may play on several channels at once, each time from its start.
/// A missing or unusable file gives null and one line in the log.
SoundHandle loadSound(const FilePath& file);
/// Decoded as it plays, on one channel at a time. After a stop it goes on from where it was, after its end from the
/// start.
SoundHandle loadStream(const FilePath& file);
/// 0 for a null handle.
double getDuration(const SoundHandle& sound);

/// Keeps the lowest `count` channels from being chosen automatically.
void reserveChannels(int count);
/// The lowest free channel that is not reserved, or 0.
int findFreeChannel();

/// The channel used, or 0 when nothing could be played; there is then no completion.
int play(const SoundHandle& sound, PlayOptions options = {});

// These give the number of channels that they affected.
int pause(int channel);
int pauseAll();
int resume(int channel);
int resumeAll();
int stop(int channel);
int stopAll();
/// Stops what the channel plays now, after the delay.
int stopWithDelay(int channel, double delay);
/// Fades what the channel plays now to silence and stops it. The channel keeps its volume for the next play.
int fadeOut(int channel, double time);

// These tell whether anything was moved. A handle moves every play of it, and an idle stream's next play.
bool seek(int channel, double time);
bool seek(const SoundHandle& sound, double time);
bool seekAll(double time);
bool rewind(int channel);
bool rewind(const SoundHandle& sound);
bool rewindAll();

bool isChannelPlaying(int channel);
bool isChannelPaused(int channel);
/// Playing or paused.
bool isChannelActive(int channel);
/// What the channel holds, and how far into it it is.
SoundHandle getSound(int channel);
double getPosition(int channel);
/// The file that a sound was loaded from.
FilePath getFile(const SoundHandle& sound);

/// From 0 to 1. A channel keeps its volume from play to play.
void setVolume(int channel, double level);
double getVolume(int channel);
/// Moves the channel's volume to the level over the time.
void fade(int channel, double time, double level);
void setMasterVolume(double level);
double getMasterVolume();

} // namespace audio
} // namespace platform
