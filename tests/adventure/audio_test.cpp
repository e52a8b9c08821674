/*
 * Plays one-second tones through the Audio functions and checks channels, volumes, completions and
 * the areas that follow scenes, flags and branches. The fixture patches the area data before it
 * launches the sampler, registers the tones, enters a scene and stops the global area, so that
 * tests begin in silence. Results are read from playingSounds at one moment or from listen over
 * several seconds. Time matters throughout: the waits before a check decide which tone of an area
 * is sounding.
 */
#include "adventure/events.hpp"
#include "adventure/managers/audio/core.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "support/game_session.hpp"
#include "support/sound.hpp"

namespace adventure::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The machines area names one sound that SetUp does not register; the ambience test expects the
// other two to play regardless. The one-letter sounds keep what listen returns short.
const Json soundAreas = R"({
    "default": {"global": {"type": "simultaneous", "sounds": ["air"]},
                "machines": {"type": "simultaneous", "sounds": ["hum", "unregistered", "tick"]},
                "drips": {"type": "sequential", "sounds": ["a", "b", "c"]},
                "hiss": {"type": "random", "sounds": ["hiss"]}},
    "other": {"drips": {"type": "sequential", "sounds": ["tick"]}}})"_json;

// The two hiss entries read the flag in opposite ways. The hall's asks for the value true in the
// cellar and plays once the flag is set there; the cellar's names no value and plays only until
// then.
const Json soundAreaScenes = R"({"default": {
    "hall": ["machines", {"area": "hiss", "flag": "on", "scene": "cellar", "value": true}],
    "cellar": ["machines", {"area": "hiss", "flag": "on"}]}})"_json;

const Json musicAreas = R"({"default": {"album": {"type": "sequential", "music": ["a", "b", "c"]},
                                        "shuffle": {"type": "random", "music": ["a", "b", "c"]},
                                        "drone": {"type": "sequential", "music": ["hum"]}}})"_json;

/// In a silent scene of the sampler, with sounds of one second each.
class AudioManager : public GameTest {
protected:
    void SetUp() override {
        patchSampler("game/content/data/soundAreas.dat", soundAreas);
        patchSampler("game/content/data/soundAreaScenes.dat", soundAreaScenes);
        patchSampler("game/content/data/musicAreas.dat", musicAreas);
        // The music default differs from the 0.5 of sounds and voices, so a return to it can be
        // told apart.
        patchSampler("game/content/data/game.dat",
                     R"({"default": {"audio": {"defaultVolumes": {"music": 0.25}}}})"_json);
        launchSampler();
        for (const std::string name : {"air", "hum", "tick", "hiss", "a", "b", "c"}) {
            writeTone(ownSampler() / "game/content/sounds" / (name + ".wav"), 1000);
            Audio_RegisterSound(name, name + ".wav");
        }
        play("note");
        // Otherwise "air" would mix into what the tests hear.
        Audio_StopSoundArea("global");
    }

    /// What plays in each of the next seconds, with "-" for silence.
    std::string listen(int seconds) {
        std::string heard;
        for (int i = 0; i < seconds; ++i) {
            // Sampling in the middle of a second keeps clear of the moment when one tone gives way
            // to the next. Simultaneous sounds are joined by a plus, but seconds follow without a
            // separator: "b+humc" is b with hum, then c.
            pilot->wait(500);
            heard += playingSounds().empty() ? "-" : fmt::to_string(fmt::join(playingSounds(), "+"));
            pilot->wait(500);
        }
        return heard;
    }
};

using Areas = AudioManager;

TEST_F(AudioManager, EachGroupHasItsChannelsAndItsVolume) {
    Audio_SetSoundVolume(0.2);
    Audio_SetMusicVolume(0.4);
    Audio_SetVoiceVolume(0.8);
    const auto expectPlay = [&](const Playback& playback, int channel, double volume) {
        EXPECT_EQ(playback.channel, channel);
        EXPECT_NEAR(loudness(*pilot), 0.5 * volume, 0.01) << "on channel " << channel;
        // Pausing silences the playback for the next measurement but keeps its channel taken, so
        // the next play has to find another.
        Audio_Pause(channel);
    };
    // Channel 2 is one of the ten that music fills below, and the sound is expected on 15 instead.
    expectPlay(Audio_PlaySound("tick", {.channel = 2}), 15, 0.2);
    expectPlay(Audio_PlaySound("tick", {.volume = 1}), 16, 1);
    expectPlay(Audio_PlayVoice("a"), 11, 0.8);
    expectPlay(Audio_PlayVoice("b", {.channel = 14}), 14, 0.8);
    for (int channel = 1; channel <= 10; ++channel)
        expectPlay(Audio_PlayMusic("tick"), channel, 0.4);
    // Paused music holds channels 1 to 10, and 11 and 14 to 16 are taken too, so the eleventh
    // piece goes to 17.
    expectPlay(Audio_PlayMusic("tick"), 17, 0.4);

    // Uses up the remaining channels with silent plays until one is refused, which must leave the
    // master volume as it was.
    while (Audio_PlaySound("tick", {.volume = 0}).channel > 0) {
    }
    EXPECT_EQ(audio::getMasterVolume(), 1);
    EXPECT_FALSE(Audio_PlaySound("unregistered").handle);
}

TEST_F(AudioManager, VolumesBelongToTheSlot) {
    std::vector<std::string> announced;
    scope.listen<event::AudioVolumeSet>(
        [&](const auto& set) { announced.push_back(fmt::format("{} {}", set.channelGroup, set.level)); });
    Audio_SetMusicVolume(0.8);
    Audio_ReduceMusicVolumeByFactor(0.5);
    Audio_ReduceMusicVolumeByFactor(0.5);
    Audio_ResetMusicVolumeToNormal();
    // The reset goes back to the level before the latest reduction, 0.4, and not to the 0.8 set at
    // first.
    EXPECT_THAT(announced, ElementsAre("music 0.8", "music 0.4", "music 0.2", "music 0.4"));

    const int slot = Game_GetSaveSlotIndex();
    Game_Save(true);
    Game_Load(slot + 1);
    EXPECT_EQ(Audio_GetMusicVolume(), 0.25);
    announced.clear();
    Game_Load(slot);
    EXPECT_THAT(announced, UnorderedElementsAre("music 0.4", "sound 0.5", "voice 0.5"));
    // Nothing plays in this test, so the level must have been applied to the music channel itself
    // and not just stored.
    EXPECT_EQ(audio::getVolume(10), 0.4);
    Game_Reset();
    EXPECT_EQ(audio::getVolume(10), 0.25);
    EXPECT_EQ(Audio_GetMusicVolume(), 0.25);
}

TEST_F(AudioManager, ANameStandsForItsLatestPlayWhileThatLasts) {
    std::vector<bool> ends;
    const SoundOptions noting{.onComplete = [&](const audio::Completion& end) { ends.push_back(end.completed); }};
    Audio_PlaySound("a", noting);
    Audio_Stop("a");
    const int channel = Audio_PlaySound("a", noting).channel;
    pilot->wait(100);
    EXPECT_EQ(Audio_Pause("a"), 1) << "the earlier stop is not taken for this play's";
    EXPECT_EQ(Audio_Toggle(channel), 1);
    // The jump to 900 of 1000 milliseconds lets the play end within the next wait. It reports
    // true, after the false of the play that was stopped.
    EXPECT_TRUE(Audio_Seek(900, "a"));
    pilot->wait(150);
    EXPECT_THAT(ends, ElementsAre(false, true));
    EXPECT_EQ(Audio_Toggle(channel), -1);

    EXPECT_EQ(Audio_PlaySound("b").channel, channel);
    // "b" now holds the channel that "a" had, so neither the old name nor channel 0 nor an empty
    // argument may stop it.
    Audio_Stop("a");
    Audio_Stop(0);
    Audio_Stop({});
    EXPECT_EQ(Audio_Pause("a"), 0);
    EXPECT_THAT(playingSounds(), ElementsAre("b"));
}

TEST_F(AudioManager, GroupsDurationsAndMissingFiles) {
    Audio_RegisterSoundGroup("notes", {"a.wav", "b.wav"});
    // Indices count from 1: 2 is "b.wav", while 0 and 3 fall outside the group of two and play
    // nothing.
    for (const int index : {0, 2, 3})
        Audio_PlaySoundFromGroup("notes", index);
    Audio_PlayRandomSoundFromGroup("unregistered");
    EXPECT_THAT(playingSounds(), ElementsAre("b"));
    for (int i = 0; i < 15; ++i)
        Audio_PlayRandomSoundFromGroup("notes");
    EXPECT_THAT(playingSounds(), testing::AllOf(testing::SizeIs(16), testing::Contains("a")));

    // "c" cannot be rewound until its duration has been asked for, even though it is not played in
    // between.
    EXPECT_FALSE(Audio_RewindVoice("c"));
    EXPECT_EQ(Audio_GetDuration("c"), 1000);
    EXPECT_TRUE(Audio_RewindVoice("c"));

    warnings.clear();
    Audio_RegisterStream("lost", "lost.mp3");
    EXPECT_EQ(Audio_PlayMusic("lost").channel, 0);
    EXPECT_EQ(Audio_GetDuration("lost"), std::nullopt);
    // Registering, playing and measuring the lost stream give a single warning between them.
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("game/content/streams/lost.mp3")));
}

TEST_F(Areas, AmbienceFollowsThePlayerAndTheFlags) {
    const auto enter = [&](const std::string& scene) {
        goTo(scene);
        return playingSounds();
    };
    // A change of scene brings back the global area that SetUp stopped, hence "air" in all three
    // scenes.
    EXPECT_THAT(enter("cellar"), UnorderedElementsAre("air", "hum", "tick", "hiss"));
    EXPECT_THAT(enter("hall"), UnorderedElementsAre("air", "hum", "tick"));
    Scene_SetFlag("on", true, "cellar");
    EXPECT_THAT(enter("gallery"), UnorderedElementsAre("air"));
    EXPECT_THAT(enter("hall"), UnorderedElementsAre("air", "hum", "tick", "hiss"));
    EXPECT_THAT(enter("cellar"), UnorderedElementsAre("air", "hum", "tick"));
    Game_ShowMainMenu();
    // The wait outlasts a tone, so a sound left to play out is over and one repeated by an area
    // would still be heard.
    pilot->wait(1500);
    EXPECT_THAT(playingSounds(), IsEmpty());
}

TEST_F(Areas, AStoppedAreaWaitsForASceneOrForceAndGoesOnWithItsNextEntry) {
    Audio_PlaySoundArea("drips");
    EXPECT_EQ(listen(1), "-") << "it does not belong to the scene";
    Audio_PlaySoundArea("drips", true);
    Audio_PlaySoundArea("drips", true);
    Audio_StopSoundArea("drips");
    // The stop comes before any time has passed and does not keep the area from starting, and the
    // doubled play does not double its sounds.
    EXPECT_EQ(listen(4), "abca");
    // This leads half a second into "b". The area is stopped there and goes on with "c" when
    // forced.
    pilot->wait(500);
    Audio_StopSoundArea("drips");
    Audio_PlaySoundArea("drips", true);
    EXPECT_EQ(listen(1), "c");
    Audio_DestroySoundArea("drips");
    Audio_PlaySoundArea("drips", true);

    // For music a stop right after the play does hold, and the silence also shows that the
    // destroyed drips ignore force.
    Audio_PlayMusicArea("drone");
    Audio_StopMusicArea("drone");
    EXPECT_EQ(listen(1), "-");
    Audio_PlayMusicArea("drone");
    EXPECT_EQ(listen(2), "humhum");
    // The list names the areas to spare.
    Audio_StopAllMusicAreas({"drone"});
    EXPECT_TRUE(Audio_IsMusicAreaPlaying("drone"));
    // After a stop of all areas a plain play is not enough, as it was after the single stop above;
    // the scene has to change first.
    Audio_StopAllMusicAreas();
    Audio_PlayMusicArea("drone");
    EXPECT_EQ(listen(1), "-");
    goTo("gallery");
    Audio_PlayMusicArea("drone");
    EXPECT_EQ(listen(1), "hum+air");
}

TEST_F(Areas, AnAreaLeavesAloneTheChannelsThatItHasGivenUp) {
    Audio_PlaySound("tick");
    Audio_PlaySoundArea("drips", true);
    // By now "tick" and the area's "a" have ended. The area plays "b" on 15, and its earlier
    // channel 16 is free for others.
    pilot->wait(1500);
    ASSERT_EQ(Audio_PlaySound("a").channel, 16) << "the area's first channel and its first sound";
    Audio_PauseSoundArea("drips");
    EXPECT_THAT(playingSounds(), ElementsAre("a"));
    Audio_ResumeSoundArea("drips");
    EXPECT_THAT(playingSounds(), ElementsAre("b", "a"));

    // This takes the area's current channel away and "hum" moves in, so stopping the area must
    // touch neither sound.
    Audio_Stop(15);
    Audio_PlaySound("hum");
    Audio_StopSoundArea("drips");
    EXPECT_THAT(playingSounds(), ElementsAre("hum", "a"));
}

TEST_F(Areas, MusicPausesResumesSeeksAndShuffles) {
    Audio_PlayMusicArea("album", 0.9);
    pilot->wait(500);
    EXPECT_EQ(audio::getVolume(1), 0.9);
    // Brings "a" to its end within the wait. The 0.9 held for that entry alone, and "b" follows at
    // the music volume.
    Audio_SeekMusicArea("album", 900);
    pilot->wait(200);
    EXPECT_EQ(audio::getVolume(1), Audio_GetMusicVolume());

    Audio_CrossfadeMusicAreas("album", "drone");
    EXPECT_EQ(listen(2), "humhum");
    // The drone fades for 700 milliseconds, so the sample at 500 still hears it and the one at
    // 1500 does not. The album takes up the interrupted "b" again.
    Audio_FadeOutMusicArea("drone", 700);
    Audio_FadeInMusicArea("album", 1);
    EXPECT_EQ(listen(2), "b+humc");

    Audio_DestroyMusicArea("album");
    Audio_PlayMusicArea("shuffle");
    const std::string shuffled = listen(20);
    EXPECT_THAT(shuffled, testing::Not(testing::ContainsRegex("aa|bb|cc|-")));
    // The listed order would give only ab, bc and ca, so one of these pairs shows that the order
    // is drawn.
    EXPECT_THAT(shuffled, testing::ContainsRegex("ba|cb|ac"));
}

TEST_F(Areas, ABranchSilencesEverythingAndBringsItsOwnAreas) {
    Audio_PlayMusicArea("album");
    Audio_PlayVoice("hum");
    Audio_DestroyAllSoundAreas();
    pilot->wait(100);
    Branch_Set("other");
    EXPECT_EQ(listen(1), "-");
    Audio_PlaySoundArea("drips", true);
    // The branch has drips of its own, with "tick" alone, and takes hiss from the default. Both
    // play although the areas were destroyed before the change.
    Audio_PlaySoundArea("hiss", true);
    EXPECT_EQ(listen(1), "tick+hiss");
}

} // namespace
} // namespace adventure::test
