/*
 * Plays sound through OpenAL. An output owns the device and its context, which is either a sound
 * card opened on another thread or a loopback that renders on request. A voice owns one source and
 * streams to it: each feed frees the played buffers, queues new ones up to the lead time, and
 * starts the source if it was not playing. Voices work on the current context, which the output
 * sets when it starts and clears when it goes.
 */
#include "platform/audio/output.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <numeric>

namespace platform::audio {
namespace {

// The length of one buffer in milliseconds; four of them fill the lead time.
constexpr double bufferTime = 200;
/// Voices are fed between frames, so this is the longest frame that leaves no gap in the sound.
constexpr double leadTime = 800;

ALint sourceValue(ALuint source, ALenum name) {
    // Stays 0 if the query fails, which reads as not playing and nothing processed.
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

/// A mono source would be placed in space and come out quieter than a stereo one.
std::vector<float> toStereo(std::span<const float> mono) {
    std::vector<float> stereo(mono.size() * 2);
    float* next = stereo.data();
    for (const float sample : mono) {
        *next++ = sample;
        *next++ = sample;
    }
    return stereo;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA would write eight lines about it, and the mixer's one is enough.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up at run time, so that nothing here links to ALSA; null when it is not loaded.
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(ignoreAlsaError);
}

} // namespace

std::future<std::unique_ptr<Output>> Output::openSoundCard() {
    quietenAlsa();
    // A level already set in the environment is kept.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    // The future's destructor waits for the opening to end, so dropping it early can block.
    return std::async(std::launch::async, [] { return start(alcOpenDevice(nullptr), {}); });
}

std::unique_ptr<Output> Output::openLoopback(int sampleRate) {
    return start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                      ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::unique_ptr<Output> Output::start(ALCdevice* device, std::vector<int> attributes) {
    if (!device)
        return nullptr;
    // Every list ends here with the 0 that OpenAL needs, so callers pass bare pairs.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        // No output exists yet to close the device.
        alcCloseDevice(device);
        return nullptr;
    }
    // The current context belongs to the whole process, so it also serves threads other than the
    // one that opened it.
    alcMakeContextCurrent(context);
    return std::unique_ptr<Output>(new Output(device, context));
}

Output::~Output() {
    // The order matters: a context must not be current when destroyed, and a device closes only
    // after its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Output::setResting(bool resting) {
    // The device is called only on a change.
    if (std::exchange(resting_, resting) != resting)
        (resting ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_);
}

void Output::render(std::int64_t frames, std::vector<float>& into) {
    const std::size_t before = into.size();
    into.resize(before + frames * 2);
    alcRenderSamplesSOFT(device_, into.data() + before, static_cast<ALCsizei>(frames));
}

Voice::Voice(std::int64_t firstFrame, int loops) : nextFrame_(firstFrame), loops_(loops) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    // Stopping marks every queued buffer as processed, so that the next call frees them all.
    alSourceStop(source_);
    dropPlayedBuffers();
    alDeleteSources(1, &source_);
}

void Voice::feed(Samples& samples, double gain) {
    // The gain starts at -1, so the first feed sets it.
    if (std::exchange(gain_, gain) != gain)
        alSourcef(source_, AL_GAIN, static_cast<float>(gain));
    // Asked first: a source that runs dry later than this starts again in the next frame, and repeats nothing.
    const bool wasSounding = isSounding();
    dropPlayedBuffers();
    while (std::reduce(queued_.begin(), queued_.end()) < leadTime && queueNext(samples)) {
    }
    if (!wasSounding && !queued_.empty())
        alSourcePlay(source_);
}

bool Voice::isSounding() const {
    return sourceValue(source_, AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::dropPlayedBuffers() {
    for (int played = sourceValue(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        // Keeps the lengths in step with the source's queue, whose oldest buffer comes off first.
        queued_.erase(queued_.begin());
    }
}

bool Voice::queueNext(Samples& samples) {
    std::span<const float> chunk = samples.read(nextFrame_, samples.frameAt(bufferTime));
    // At the end a repeat goes back to frame 0, and true makes the caller try again. If even frame
    // 0 yields nothing, the check on the frame prevents an endless loop.
    if (chunk.empty() && loops_ != 0 && nextFrame_ > 0) {
        loops_ -= loops_ > 0;
        nextFrame_ = 0;
        return true;
    }
    if (chunk.empty())
        return false;
    // Counted before a mono chunk is doubled, since the place in the samples is in their own
    // frames.
    const std::int64_t frames = std::ssize(chunk) / samples.channels;
    std::vector<float> stereo;
    if (samples.channels == 1)
        chunk = stereo = toStereo(chunk);

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the chunk need not outlive this call.
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, chunk.data(), static_cast<ALsizei>(chunk.size_bytes()),
                 samples.sampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
    queued_.push_back(samples.timeOf(frames));
    nextFrame_ += frames;
    return true;
}

} // namespace platform::audio
