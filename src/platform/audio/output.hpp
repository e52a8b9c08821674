#pragma once

#include "platform/audio/samples.hpp"

#include <future>
#include <memory>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace platform::audio {

/// Where voices are mixed to: the sound card, or memory.
class Output {
public:
    /// On a thread of its own, since it may take long. Null when there is none.
    static std::future<std::unique_ptr<Output>> openSoundCard();
    /// Mixes only when `render` asks.
    static std::unique_ptr<Output> openLoopback(int sampleRate);

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    /// A resting sound card costs no processor time.
    void setResting(bool resting);
    /// Appends stereo frames of a loopback output.
    void render(std::int64_t frames, std::vector<float>& into);

private:
    Output(ALCdevice_struct* device, ALCcontext_struct* context) : device_(device), context_(context) {}
    static std::unique_ptr<Output> start(ALCdevice_struct* device, std::vector<int> attributes);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    bool resting_ = false;
};

/// Feeds one run of samples to the output, a little ahead of what is heard. It must not outlive the output.
class Voice {
public:
    /// `loops` counts the repeats after the end; below 0 they never stop.
    Voice(std::int64_t firstFrame, int loops);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void feed(Samples& samples, double gain);
    bool isSounding() const;

private:
    void dropPlayedBuffers();
    bool queueNext(Samples& samples);

    unsigned source_ = 0;
    std::int64_t nextFrame_;
    int loops_;
    double gain_ = -1;
    /// The length of each queued buffer, the oldest first.
    std::vector<double> queued_;
};

} // namespace platform::audio
