/*
 * Plays generated tones and measures what is heard, covering formats, loops, channels, volumes,
 * streams and raw samples. Steps of different loudness show which part of a file is playing, so a
 * wrong position is heard as a wrong level. The pilot's waits move the clock along, and
 * completions are noted with the time at which they arrive. Expected values therefore depend on
 * all the time spent before them, listening included.
 */
#include "platform/audio/pcm_source.hpp"
#include "platform/audio/recording.hpp"
#include "support/platform_test.hpp"
#include "support/sound.hpp"

namespace platform::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr double tolerance = 0.03;

class Audio : public PlatformTest {
protected:
    // Each level lasts stepTime, so three levels of 1000 ms make a file of three seconds.
    FilePath tone(const std::string& name, double stepTime, const std::vector<double>& levels = {0.5},
                  int channels = 1) {
        writeTone(data.path / name, stepTime, levels, channels);
        return {name, BaseDir::Documents};
    }

    audio::CompletionListener noteEnd() {
        return [this](const audio::Completion& end) { ends.emplace_back(std::lround(Clock::now()), end.completed); };
    }

    // Listening takes time itself: the sound has moved on by that much when the call returns.
    double heard(double time = 100) { return loudness(*pilot, time); }

    /// When each play ended, and whether it had run out.
    std::vector<std::pair<long, bool>> ends;
};

TEST_F(Audio, EveryFormatPlaysAndSeeksWholeAndStreamed) {
    for (const std::string name : {"steps.wav", "steps.ogg", "steps.mp3"}) {
        for (const int channels : {1, 2}) {
            const FilePath file = tone(name, 1000, {0.2, 0.4, 0.6}, channels);
            for (const SoundHandle& sound : {audio::loadSound(file), audio::loadStream(file)}) {
                SCOPED_TRACE(name);
                // The margin of 60 ms leaves room for formats that do not keep the exact length.
                EXPECT_NEAR(audio::getDuration(sound), 3000, 60);
                const int channel = audio::play(sound);
                EXPECT_NEAR(heard(200), 0.2, tolerance);
                // 2200 ms lies in the third step, at 0.6. After the rewind, 1200 ms leads into the
                // second, at 0.4.
                audio::seek(channel, 2200);
                EXPECT_NEAR(heard(), 0.6, tolerance);
                audio::rewind(sound);
                pilot->wait(1200);
                EXPECT_NEAR(heard(), 0.4, tolerance);
                audio::stop(channel);
                EXPECT_EQ(heard(), 0);
            }
        }
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Audio, LoopsJoinWithoutAGapAndEndOnTime) {
    audio::startRecording();
    // Three loops mean four plays of 500 ms, so the sound ends at 2000.
    audio::play(audio::loadStream(tone("loop.wav", 500)), {.loops = 3, .onComplete = noteEnd()});
    pilot->wait(2500);

    const std::vector<float> samples = audio::takeRecording();
    // The recording holds two channels side by side: 2.5 seconds make 2.5 times the rate in
    // frames, with two samples each.
    ASSERT_EQ(samples.size(), 2.5 * audio::recordingRate * 2);
    double worst = 0;
    for (int frame = 1000; frame < 2.5 * audio::recordingRate; ++frame) {
        const double seconds = static_cast<double>(frame) / audio::recordingRate;
        // 500 ms hold exactly 220 periods of the 440 Hz tone, so one unbroken sine is expected
        // across the joins. A gap or a repeated sample would shift the phase and exceed the limit.
        const double expected = seconds < 2 ? 0.5 * std::sin(toRadians(360) * 440 * seconds) : 0;
        worst = std::max(worst, std::abs(samples[frame * 2] - expected));
    }
    EXPECT_LT(worst, 0.01);
    EXPECT_THAT(ends, ElementsAre(Pair(2000, true)));
}

TEST_F(Audio, CompletionsFollowTheClockWhenNothingIsMixed) {
    const SoundHandle second = audio::loadSound(tone("second.wav", 1000));
    const auto play = [&] { return audio::play(second, {.onComplete = noteEnd()}); };
    play();
    audio::stopWithDelay(play(), 300);
    const int paused = play();
    const int stopped = play();
    audio::stopWithDelay(stopped, 200);
    audio::stop(stopped);
    // stop() does not call the listener itself; the end is reported with the next frame, at 17 ms.
    EXPECT_THAT(ends, IsEmpty());
    // The channel is used again at once. Had the old delayed stop survived, this play would end at
    // 200 instead of 1000.
    EXPECT_EQ(play(), stopped) << "and the delayed stop went with the play that it was meant for";
    {
        Scope gone;
        // The owner goes before the sound ends, so this play must not appear in the list.
        audio::play(second, {.onComplete = noteEnd(), .owner = &gone});
    }
    // Paused at 0 and resumed at 500, this play of 1000 ms ends at 1500.
    EXPECT_EQ(audio::pause(paused), 1);
    pilot->wait(500);
    EXPECT_EQ(audio::resumeAll(), 1);
    pilot->wait(2000);
    EXPECT_THAT(ends,
                ElementsAre(Pair(17, false), Pair(300, false), Pair(1000, true), Pair(1000, true), Pair(1500, true)));
}

TEST_F(Audio, ChannelsAreHandedOutAboveTheReservedOnes) {
    const FilePath file = tone("tone.wav", 1000);
    const SoundHandle sound = audio::loadSound(file);
    const SoundHandle stream = audio::loadStream(file);
    // Channels 1 to 30 are now given out only on request, which leaves 31 and 32 for plays that
    // name none; the third finds nothing free and gets 0.
    audio::reserveChannels(30);
    EXPECT_EQ(audio::play(sound), 31);
    EXPECT_EQ(audio::play(sound), 32);
    EXPECT_EQ(audio::play(sound), 0);
    EXPECT_EQ(audio::play(stream, {.channel = 2}), 2);
    EXPECT_EQ(audio::play(stream, {.channel = 3}), 0) << "a stream plays once at a time";
    // Channel 2 is busy, and 33 and -1 lie outside the range.
    for (const int channel : {2, 33, -1})
        EXPECT_EQ(audio::play(sound, {.channel = channel}), 0);
    EXPECT_EQ(audio::play(nullptr, {.channel = 4}), 0);
    // Channel 0 is what a failed play returns, so using it must change nothing: the master volume
    // stays at 1 and no sound stops.
    audio::setVolume(0, 0);
    EXPECT_EQ(audio::stop(0), 0);
    EXPECT_EQ(audio::getMasterVolume(), 1);
    EXPECT_EQ(audio::stopAll(), 3);
}

TEST_F(Audio, VolumesAndFadesShapeTheMix) {
    const SoundHandle sound = audio::loadSound(tone("tone.wav", 500, {0.4}));
    audio::play(sound, {.channel = 1, .loops = audio::loopForever, .fadeIn = 1000, .onComplete = noteEnd()});
    // Halfway through the fade-in, the tone of 0.4 is heard at 0.2.
    EXPECT_NEAR(heard(500), 0.2, tolerance);
    pilot->wait(500);
    audio::setMasterVolume(0.5);
    audio::setVolume(1, 0.5);
    // Master and channel volume multiply: 0.4 times 0.5 times 0.5 is 0.1.
    EXPECT_NEAR(heard(), 0.1, 0.01);
    audio::setMasterVolume(1);
    audio::fade(1, 400, 1);
    // Halfway from 0.5 to 1 the channel stands at 0.75, and 0.75 times 0.4 is 0.3.
    EXPECT_NEAR(heard(200), 0.3, tolerance);
    pilot->wait(200);
    // 1500 ms have passed by now, listening included, so the fade ends the endless loop at 2500,
    // reported as not completed.
    audio::fadeOut(1, 1000);
    pilot->wait(700);
    EXPECT_NEAR(heard(), 0.1, tolerance);
    pilot->wait(200);
    EXPECT_THAT(ends, ElementsAre(Pair(2500, false)));

    audio::play(sound, {.channel = 1});
    audio::play(sound, {.channel = 2});
    EXPECT_NEAR(heard(), 0.8, tolerance);
}

TEST_F(Audio, AStreamRunsOnUnheardAndKeepsItsPlace) {
    const SoundHandle stream = audio::loadStream(tone("steps.ogg", 1000, {0.2, 0.4, 0.6}));
    audio::play(stream, {.channel = 1});
    audio::setVolume(1, 0);
    // The muted stream keeps running: after 1200 ms it has reached the second step, at 0.4.
    EXPECT_EQ(heard(1200), 0);
    audio::setVolume(1, 1);
    EXPECT_NEAR(heard(), 0.4, tolerance);
    audio::pause(1);
    EXPECT_EQ(heard(1000), 0);
    audio::stop(1);
    // A stopped stream goes on from where it was, at about 1300 ms; from the start it would be
    // heard at 0.2.
    audio::play(stream, {.channel = 1});
    host->suspend();
    host->resume();
    EXPECT_NEAR(heard(), 0.4, tolerance);
    // Lets the stream run out. Having ended by itself, it begins again at the first step.
    pilot->wait(2000);
    audio::play(stream, {.channel = 1});
    EXPECT_NEAR(heard(), 0.2, tolerance);
}

TEST_F(Audio, APcmSourcePlaysWhatItIsGivenAndWaitsForMore) {
    audio::PcmSource source(22050, 1);
    // 4410 samples at 22050 a second last 200 ms, and 8192 of 32768 is a level of 0.25.
    const std::vector<std::int16_t> fifthOfASecond(4410, 8192);
    for (int i = 0; i < 15; ++i) {
        source.queue(fifthOfASecond);
        EXPECT_NEAR(heard(), 0.25, tolerance);
        // Every fifth round pauses for 300 ms. The 100 ms still queued must be there afterwards,
        // just as in the rounds without a pause.
        source.setPaused(i % 5 == 0);
        pilot->wait(i % 5 == 0 ? 300 : 0);
        EXPECT_NEAR(source.queuedTime(), 100, 1);
        source.setPaused(false);
        // Runs the queue dry, so the next round shows that the source starts again when it is
        // given more.
        pilot->wait(200);
        EXPECT_EQ(source.queuedTime(), 0);
    }
    source.queue(fifthOfASecond);
    source.clear();
    EXPECT_EQ(heard(), 0);
}

TEST_F(Audio, ABadFileGivesNothingAndOneLine) {
    files::write({"text.wav", BaseDir::Documents}, "not a sound");
    for (const std::string name : {"cut.wav", "cut.ogg", "cut.mp3"}) {
        const auto path = files::resolve(tone(name, 1000, {0.2, 0.9, 0.3, 0.8, 0.1, 0.7, 0.2, 0.9})).value();
        // A file cut to three quarters keeps a valid beginning, yet has to be refused as a whole
        // rather than play short.
        std::filesystem::resize_file(path, std::filesystem::file_size(path) * 3 / 4);
    }
    for (const std::string name : {"missing.wav", "../outside.wav", "text.wav", "cut.wav", "cut.ogg", "cut.mp3"}) {
        warnings.clear();
        EXPECT_EQ(audio::loadSound({name, BaseDir::Documents}), nullptr) << name;
        // One warning that names the file is expected; the list is cleared each time so that
        // earlier ones do not count.
        EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(name)));
    }
}

} // namespace
} // namespace platform::test
