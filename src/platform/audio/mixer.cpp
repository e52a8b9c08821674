/*
 * Moves plays along by the time that passes between polls, and lets the voices follow. Each poll
 * takes over the sound card once it has opened, feeds a voice to whatever is audible, records or
 * rests the output, advances channels and queues, and delivers completions last. Positions are
 * never read back from the output, so a voice can be dropped and made again from its play's
 * position at any poll.
 */
#include "platform/audio/mixer.hpp"

#include "platform/audio/recording.hpp"
#include "platform/audio/sound.hpp"
#include "platform/base/log.hpp"
#include "platform/host/device.hpp"
#include "platform/time/clock.hpp"

namespace platform::audio {
namespace {

// In milliseconds, like the clock.
constexpr double silenceBeforeRest = 3000;

} // namespace

void Ramp::moveTo(double target, double time) {
    // With no time left the advance by 0 jumps straight to the target; otherwise it leaves the
    // level alone.
    target_ = target;
    timeLeft_ = time;
    advance(0);
}

void Ramp::advance(double delta) {
    // Each step covers its share of what remains, which makes a straight line: from 0 to 1 with
    // 100 left, a delta of 25 gives 0.25, and the next gives 0.25 + 0.75 / 3 = 0.5.
    level_ = timeLeft_ > delta ? std::lerp(level_, target_, delta / timeLeft_) : target_;
    timeLeft_ -= delta;
}

Mixer::Mixer(bool headless) : headless_(headless) {
    if (!headless)
        opening_ = Output::openSoundCard();
    scope_.listen<PollEvent>([this](const PollEvent&) { poll(); });
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.type == SystemEventType::ApplicationSuspend)
            dropVoices();
    });
}

Mixer::~Mixer() {
    // A listener's captures may still reach for the channels as they go.
    for (int number = 1; number <= totalChannels; ++number)
        finish(number, false);
    // Destroys the listeners uncalled, with the member already empty.
    std::exchange(completions_, {}).clear();
}

Channel* Mixer::channel(int number) {
    return number >= 1 && number <= totalChannels ? &channels_[number - 1] : nullptr;
}

void Mixer::finish(int number, bool completed) {
    // The channel is emptied first, so a second call finds nothing to finish. The number must name
    // a channel.
    std::optional<Play> play = std::exchange(channel(number)->play, std::nullopt);
    if (!play)
        return;
    if (play->sound->kind == Sound::Kind::Stream)
        play->sound->startTime = completed ? 0 : play->position;
    // A play that was cut short keeps its voice, which falls silent when the play is destroyed on
    // return.
    if (completed && play->voice)
        ringing_.push_back(std::move(play->voice));
    completions_.emplace_back([listener = std::move(play->onComplete), interest = play->interest,
                               completion = Completion{number, completed, play->sound}] {
        // Asked at delivery, so an owner that ended in the meantime is not called.
        if (listener && !interest->ended)
            listener(completion);
    });
}

void Mixer::poll() {
    const double delta = Clock::now() - std::exchange(lastPoll_, Clock::now());
    takeSoundCard();
    // Voices are fed and recorded before the plays advance, so the frames rendered for this delta
    // match the stretch that the positions then cross.
    if (output_ && feedVoices())
        lastSound_ = Clock::now();
    if (recording_)
        record(delta);
    else if (output_)
        output_->setResting(Clock::now() - lastSound_ > silenceBeforeRest);

    for (int number = 1; number <= totalChannels; ++number)
        advance(number, delta);
    for (PcmQueue* queue : queues)
        queue->advance(delta);
    // Listeners may finish other plays; those completions land in the fresh list and wait for the
    // next poll.
    for (const Action& deliver : std::exchange(completions_, {}))
        deliver();
}

void Mixer::takeSoundCard() {
    if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Taking the result leaves the future invalid, so this runs once and warns at most once.
    output_ = opening_.get();
    if (!output_)
        logWarning("there is no sound card; playing without sound");
}

bool Mixer::feedVoices() {
    std::erase_if(ringing_, [](const auto& voice) { return !voice->isSounding(); });
    bool sounding = !ringing_.empty();
    for (auto& [volume, play] : channels_) {
        if (!play)
            continue;
        // A pause counts as silence: the voice goes, and a new one starts from the position on
        // resuming.
        const double gain = play->isPaused ? 0 : volume.level() * play->envelope.level();
        sounding |= follow(play->voice, *play->sound, play->position, play->loops, gain);
    }
    for (PcmQueue* queue : queues)
        sounding |= follow(queue->voice, *queue, queue->position(), 0, queue->isPaused ? 0 : queue->volume);
    return sounding;
}

bool Mixer::follow(std::unique_ptr<Voice>& voice, Samples& samples, double position, int loops, double gain) {
    if (gain * masterVolume <= 0) {
        voice.reset();
        return false;
    }
    // The position matters only here; afterwards the voice keeps its own place.
    if (!voice)
        voice = std::make_unique<Voice>(samples.frameAt(position), loops);
    voice->feed(samples, gain * masterVolume);
    return true;
}

void Mixer::dropVoices() {
    ringing_.clear();
    for (Channel& channel : channels_) {
        if (channel.play)
            channel.play->voice.reset();
    }
    for (PcmQueue* queue : queues)
        queue->voice.reset();
    if (output_ && !recording_)
        output_->setResting(true);
}

void Mixer::advance(int number, double delta) {
    auto& [volume, play] = channels_[number - 1];
    volume.advance(delta);
    if (!play)
        return;
    play->envelope.advance(delta);
    if (!play->isPaused) {
        const double duration = play->sound->duration();
        // The overshoot carries into the next round: at 990 of 1000, a delta of 30 leads to 20. A
        // negative loop count is never used up.
        for (play->position += delta; play->position >= duration - frameRounding; play->position -= duration) {
            // Finishing empties the play, so nothing below may touch it.
            if (play->loops == 0)
                return finish(number, true);
            play->loops -= play->loops > 0;
        }
    }
    // This countdown, like the envelope, runs on through a pause.
    if (play->stopsIn && (*play->stopsIn -= delta) <= frameRounding)
        finish(number, false);
}

void Mixer::startRecording() {
    if (!headless_)
        throw std::logic_error("only a headless run can record its sound");
    if (!output_ && !(output_ = Output::openLoopback(recordingRate)))
        throw std::runtime_error("cannot open the loopback sound device");
    // Starting again discards what was recorded but keeps the output.
    recording_.emplace(Recording{});
}

std::vector<float> Mixer::takeRecording() {
    return recording_ ? std::exchange(recording_->samples, {}) : std::vector<float>();
}

void Mixer::record(double delta) {
    recording_->framesOwed += delta * recordingRate / 1000;
    // The rounding error is carried over: 16 ms are 705.6 frames, so 706 are rendered and -0.4 is
    // owed, and the next 16 ms give 705.
    const std::int64_t frames = std::llround(recording_->framesOwed);
    recording_->framesOwed -= static_cast<double>(frames);
    output_->render(frames, recording_->samples);
}

void startRecording() {
    Mixer::get().startRecording();
}

std::vector<float> takeRecording() {
    return Mixer::get().takeRecording();
}

} // namespace platform::audio
