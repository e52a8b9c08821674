#pragma once

#include "platform/audio/audio.hpp"
#include "platform/audio/output.hpp"

#include <array>

namespace platform::audio {

/// A level on its way to a target.
class Ramp {
public:
    explicit Ramp(double level = 1) : level_(level), target_(level) {}

    double level() const { return level_; }
    void moveTo(double target, double time);
    void advance(double delta);

private:
    double level_;
    double target_;
    double timeLeft_ = 0;
};

/// One sound on its way through a channel.
struct Play {
    SoundHandle sound;
    double position = 0;
    int loops = 0;
    bool isPaused = false;
    /// The play's own fade in or out, on top of the channel's volume.
    Ramp envelope;
    std::optional<double> stopsIn;
    CompletionListener onComplete;
    /// Ended by the play's owner, when it has one.
    std::shared_ptr<TaskState> interest = std::make_shared<TaskState>();
    std::unique_ptr<Voice> voice;
};

struct Channel {
    Ramp volume;
    std::optional<Play> play;
};

/// The samples handed to a `PcmSource`, from shortly before the one being heard.
class PcmQueue : public Samples {
public:
    PcmQueue(int rate, int channelCount) : Samples(rate, channelCount) {}

    void append(std::span<const std::int16_t> samples);
    void advance(double delta);
    void clear();
    double position() const { return position_; }
    double endTime() const { return timeOf(firstFrame_ + std::ssize(held_) / channels); }
    std::span<const float> read(std::int64_t first, std::int64_t count) override;

    bool isPaused = false;
    double volume = 1;
    std::unique_ptr<Voice> voice;

private:
    std::vector<float> held_;
    std::int64_t firstFrame_ = 0;
    double position_ = 0;
};

/// Moves every play along the platform's clock. The output only follows: a play has a voice while it can be heard,
/// so silence costs nothing and the game runs alike with a sound card and without.
class Mixer : public Current<Mixer> {
public:
    explicit Mixer(bool headless);
    ~Mixer();

    /// Null for a number that names no channel.
    Channel* channel(int number);
    /// Frees the channel; the completion goes out with the next poll.
    void finish(int number, bool completed);

    void startRecording();
    std::vector<float> takeRecording();

    int reserved = 0;
    double masterVolume = 1;
    std::vector<PcmQueue*> queues;

private:
    struct Recording {
        std::vector<float> samples;
        double framesOwed = 0;
    };

    void poll();
    void takeSoundCard();
    /// Gives each audible play a voice and feeds it; true when anything sounds.
    bool feedVoices();
    bool follow(std::unique_ptr<Voice>& voice, Samples& samples, double position, int loops, double gain);
    void dropVoices();
    void record(double delta);
    void advance(int number, double delta);

    const bool headless_;
    std::future<std::unique_ptr<Output>> opening_;
    std::unique_ptr<Output> output_;
    std::array<Channel, totalChannels> channels_;
    /// The sound card is a little behind the clock, so a play that has ended is left to ring out.
    std::vector<std::unique_ptr<Voice>> ringing_;
    std::vector<Action> completions_;
    std::optional<Recording> recording_;
    double lastPoll_ = 0;
    double lastSound_ = 0;
    Scope scope_;
};

} // namespace platform::audio
