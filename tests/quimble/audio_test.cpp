/*
 * Checks the framework's volumes, sound and music registries and playlists by listening to the
 * output and by naming the sounds that are playing. The test tones last 500 ms, so a wait of 600
 * outlasts one and a wait of 300 ends in the middle of it. Settings reach the next run through the
 * stored data, which the tests also write directly.
 */
#include "framework_test.hpp"
#include "quimble/playlist.hpp"
#include "support/sound.hpp"

namespace quimble::test {
namespace {

using namespace platform;
using namespace platform::test;

class FrameworkAudio : public FrameworkTest {
protected:
    /// A tone of half a second.
    FilePath tone(const std::string& file) {
        writeTone(data.path / file, 500);
        return {file, BaseDir::Documents};
    }
};

TEST_F(FrameworkAudio, VolumesAndMutingOutlastTheRun) {
    core().audio.setVolume(0.5);
    core().sound.setVolume(0.5);
    core().music.setVolume(0.1);
    core().audio.mute();
    // Muting twice must keep the volume from before the first mute; if the second call stored the
    // silence, unmuting after the restart would restore nothing.
    core().audio.mute();
    restart();

    core().sound.add("beep", tone("beep.wav"));
    core().sound.play("beep");
    EXPECT_LT(loudness(*pilot), 0.001);
    EXPECT_FALSE(core().audio.toggleMute());
    // Master and sound volume multiply, 0.5 * 0.5 = 0.25, so raising the master to 1 doubles the
    // loudness.
    const double quarter = loudness(*pilot);
    core().audio.setVolume(1);
    EXPECT_NEAR(loudness(*pilot), 2 * quarter, 0.01);
    EXPECT_GT(quarter, 0.05);
    EXPECT_EQ(core().sound.getVolume(), 0.5);
    EXPECT_EQ(core().music.getVolume(), 0.1);
}

TEST_F(FrameworkAudio, SoundsAreFiledByFormat) {
    auto& sound = core().sound;
    sound.add("beep", tone("beep.ogg"), true);
    // The only file is filed under Ogg, which is not yet the default format, so the name finds
    // nothing.
    EXPECT_FALSE(sound.play("beep"));
    sound.setDefaultFormat(Sound::Format::Ogg);
    EXPECT_EQ(sound.play("beep").value().handle, sound.get("beep"));
    // The result is false because a format was missing, but the one that was there is gone all the
    // same.
    EXPECT_FALSE(sound.remove("beep")) << "it had only one of the formats";
    EXPECT_FALSE(sound.get("beep"));
}

TEST_F(FrameworkAudio, AFinishedTrackLeavesItsChannelToOthers) {
    core().music.add("tune", tone("tune.ogg"));
    core().sound.add("beep", tone("beep.wav"));
    const int channel = core().music.play("tune").value().channel;
    pilot->wait(600);
    ASSERT_EQ(core().sound.play("beep").value().channel, channel);
    // The music still knows its finished track, but the channel now plays the beep. Pausing is
    // refused, and stopping clears the track without silencing the new sound.
    EXPECT_FALSE(core().music.pause("tune"));
    EXPECT_TRUE(core().music.stop("tune"));
    EXPECT_THAT(playingSounds(), ElementsAre("beep"));
}

TEST_F(FrameworkAudio, PlayingATrackAgainStartsItOverAndAStoppedOneIsLeftAlone) {
    Music& music = core().music;
    music.add("tune", tone("tune.ogg"));
    music.play("tune");
    pilot->wait(300);
    music.play("tune");
    pilot->wait(300);
    // Had the second play been ignored, the tone would be over at 600 ms. Started over at 300, it
    // has 200 left.
    EXPECT_THAT(playingSounds(), ElementsAre("tune"));

    EXPECT_TRUE(music.stop("tune"));
    EXPECT_FALSE(music.pause("tune") || music.resume("tune") || music.rewind("tune"));
    EXPECT_FALSE(music.stop("tune"));
    EXPECT_THAT(playingSounds(), IsEmpty());
}

TEST_F(FrameworkAudio, UnmutingWithoutAnEarlierVolumeGivesFullVolume) {
    core().audio.setVolume(0.3);
    // Marks the audio as muted without the volume that mute() would have stored, so unmuting has
    // to fall back to 1.
    core().data.set("quimble-audio-muted", true);
    core().audio.unmute();
    EXPECT_EQ(core().audio.getVolume(), 1);
    EXPECT_TRUE(core().audio.toggleMute());
}

TEST_F(FrameworkAudio, APlaylistGoesRoundHoldsMusicAndStaysStopped) {
    core().sound.add("a", tone("a.wav"));
    core().music.add("b", tone("b.ogg"));
    int changes = 0;
    Playlist list({.tracks = {{"a"}, {"b", false}}, .onTrackChange = [&] { ++changes; }});
    list.play();
    // At 600 ms the second track has played for 100. The pause holds it there, so 600 ms after
    // resuming its last 400 are over and the first track is playing again.
    pilot->wait(600);
    list.pause();
    pilot->wait(2000);
    list.resume();
    EXPECT_THAT(playingSounds(), ElementsAre("b"));
    pilot->wait(600);
    EXPECT_THAT(playingSounds(), ElementsAre("a"));

    list.stop();
    pilot->wait(600);
    EXPECT_THAT(playingSounds(), IsEmpty());
    // Only the two moves from track to track count; starting and stopping do not.
    EXPECT_EQ(changes, 2);
}

TEST_F(FrameworkAudio, ResumingSoundsGoesOnWithTheNextWhileThePausedOnePlaysOut) {
    core().sound.add("a", tone("a.wav"));
    core().sound.add("b", tone("b.wav"));
    Playlist list({.tracks = {{"a"}, {"b"}}});
    list.play();
    list.pause();
    pilot->wait(100);
    list.resume();
    EXPECT_THAT(playingSounds(), ::testing::UnorderedElementsAre("a", "b"));
    // Track numbers start at 1, so this is "b".
    EXPECT_EQ(list.getTrack(), 2);
}

TEST_F(FrameworkAudio, ARandomPlaylistNeverRepeatsAndAnEmptyOneDoesNothing) {
    Playlist list({});
    list.enableRandom();
    list.next();
    list.play();
    list.resume();
    EXPECT_FALSE(list.isPlaying());

    for (const char* name : {"a", "b", "c"})
        list.add({name});
    std::set<int> chosen;
    // With three tracks a draw has two others to choose from, so if both are equally likely, 30
    // draws practically never miss one.
    for (int draw = 0; draw < 30; ++draw) {
        const int before = list.getTrack();
        list.next();
        EXPECT_NE(list.getTrack(), before);
        chosen.insert(list.getTrack());
    }
    EXPECT_THAT(chosen, ElementsAre(1, 2, 3));
    list.disableRandom();
    list.setTrack(1);
    list.previous();
    EXPECT_EQ(list.getTrack(), 3);
}

} // namespace
} // namespace quimble::test
