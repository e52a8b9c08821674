/*
 * Tests the radio by reading the volume of each playlist's sound channel. Stations keep running
 * whether they are heard or not, and tuning, scene, overlay and music setting decide only how loud
 * each one is. The fixture starts in the main room, where the radio plays at half strength, with
 * the music setting at 1, so the expected numbers are plain products of these factors.
 */
#include "game/modules.hpp"
#include "game/objects/radio.hpp"
#include "support/game_session.hpp"
#include "support/sound.hpp"

namespace game {
namespace {

using namespace adventure::test;
using ::testing::Contains;
using ::testing::Not;

class RadioTest : public GameTest {
protected:
    void SetUp() override {
        launch(modules());
        play("mainRoom", {{"mainRoom-initialCutsceneSeen", true}, {"mainRoom-broadcastHeard", true}});
        Audio_SetMusicVolume(1);
    }

    static int channel(const std::string& playlist) {
        return json::at(Utils::readInJson("game/content/data/radio.dat"), "playlists", playlist, "channel");
    }

    static double volume(const std::string& playlist) { return audio::getVolume(channel(playlist)); }

    // The dial runs from 0 to 1 between the ends of the range. The band is set first, so that the
    // position is tuned on the band asked for.
    static void tune(bool isFM, double dial) {
        Scene_SetFlag("radioSetToFM", isFM, "bedroom");
        findRadio()->tune(std::lerp(findRadio()->getRange().min, findRadio()->getRange().max, dial));
    }

    void playTrackOut(const std::string& playlist) {
        // Jumps to 100 ms before the end and waits 400, enough for the track to finish and the
        // next to begin.
        audio::seek(channel(playlist), audio::getDuration(audio::getSound(channel(playlist))) - 100);
        pilot->wait(400);
    }
};

TEST_F(RadioTest, ComesOnInTheMainRoomAndIsHeardUntilSwitchedOff) {
    EXPECT_DOUBLE_EQ(volume("soundtrack"), 0.5);
    EXPECT_DOUBLE_EQ(volume("static"), 0.3);
    EXPECT_EQ(findRadio()->getCurrentTrack(), "Distant Voices");
    // With the other sounds stopped, whatever is still heard comes from the radio.
    Audio_StopAllSoundAreas();
    Audio_StopAllMusicAreas();
    EXPECT_GT(loudness(*pilot, 3000), 0.02);

    Scene_SetFlag("radioOn", false, "bedroom");
    findRadio()->turnOff();
    // A set that is off ignores the dial: this position would bring in another station, yet the
    // name stays the same. Its track also runs on, unheard.
    tune(false, 0.1);
    EXPECT_EQ(loudness(*pilot, 400), 0);
    EXPECT_EQ(findRadio()->getCurrentStation(), "Valley Evening Service");
    EXPECT_THAT(playingSounds(), Contains("distantVoices"));
}

TEST_F(RadioTest, ReceptionFallsOffAlongTheDial) {
    // Strength and noise are given at full volume. On the AM rows 0.01 of the dial is worth 0.2:
    // 0.71 gives 0.4, 0.70 gives 0.2 and 0.69 nothing. The noise is what the strength leaves of 1
    // but at least 0.6, so 0.2 goes with 0.8 and 0.4 with 0.6. A station is named at 0.4 but no
    // longer at 0.2.
    const struct {
        bool isFM;
        double dial;
        std::string playlist;
        double strength, noise;
        OptionalText station;
    } cases[] = {
        {false, 0.71, "soundtrack", 0.4, 0.6, "Valley Evening Service"},
        {false, 0.77, "soundtrack", 0.4, 0.6, "Valley Evening Service"},
        {false, 0.70, "soundtrack", 0.2, 0.8, {}},
        {false, 0.69, "soundtrack", 0, 1, {}},
        {false, 0.104, "classic", 1, 0.6, "The Tea Dance"},
        {false, 0.2, "news", 0, 1, {}},
        {true, 0.2, "news", 1, 0.6, "County News"},
        {true, 0.85, "tibFM", 0.8, 0.6, "Tib FM"},
        {true, 0.74, "soundtrack", 0, 1, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.dial);
        tune(expected.isFM, expected.dial);
        // Halved for the main room: a strength of 0.4 is played at 0.2.
        EXPECT_NEAR(volume(expected.playlist), expected.strength / 2, 1e-6);
        EXPECT_NEAR(volume("static"), expected.noise / 2, 1e-6);
        EXPECT_EQ(findRadio()->getCurrentStation(), expected.station);
    }
}

TEST_F(RadioTest, GridSquareIsReadOutOnlyAfterTheWindowWasSeen) {
    Scene_SetFlag("radioTunedAfterSeeingClue", true, "bedroomRadio");
    tune(true, 0.37);
    EXPECT_EQ(volume("coordinates"), 0);
    EXPECT_EQ(findRadio()->getCurrentTrack(), std::nullopt);

    // The second condition is now met, and the change of scene alone brings the station in,
    // without another turn of the dial.
    Scene_SetFlag("outsideHeard", true, "mainRoom");
    goTo("stairsDoorWindow");
    EXPECT_DOUBLE_EQ(volume("coordinates"), 0.5);
    EXPECT_THAT(findRadio()->getCurrentTrack().value_or(""), ::testing::MatchesRegex("Grid square [A-E][1-4]"));

    // With the other flag taken away the station is silent again, so both are needed.
    Scene_SetFlag("radioTunedAfterSeeingClue", false, "bedroomRadio");
    tune(true, 0.37);
    EXPECT_EQ(volume("coordinates"), 0);
}

TEST_F(RadioTest, VolumeFollowsTheSceneTheOverlayAndTheSetting) {
    goTo("bedroomRadio");
    EXPECT_DOUBLE_EQ(volume("soundtrack"), 1);
    tap("hud/inventory");
    // Volumes change gradually, so each step waits for the change to end.
    pilot->wait(1000);
    EXPECT_DOUBLE_EQ(volume("soundtrack"), 0.5);
    Inventory_Close();
    pilot->wait(1000);
    EXPECT_DOUBLE_EQ(volume("soundtrack"), 1);

    Audio_SetMusicVolume(0.4);
    EXPECT_DOUBLE_EQ(volume("soundtrack"), 0.4);
    EXPECT_EQ(volume("classic"), 0);
    pilot->key("escape");
    pilot->wait(1000);
    // The setting of 0.4 is cut to a twentieth here, which gives 0.02.
    EXPECT_DOUBLE_EQ(volume("soundtrack"), 0.02);

    Game_Load(2);
    pilot->wait(100);
    EXPECT_EQ(volume("soundtrack"), 0);
    EXPECT_EQ(volume("static"), 0);
}

TEST_F(RadioTest, EachStationRunsThroughItsListAndResumesAfterARestart) {
    // The station is not the one tuned in, yet its list moves on. The fourth track is the first of
    // these again, so the list goes round.
    for (const char* track : {"otherWoman", "hypocrisy", "buriedTreasure", "otherWoman"}) {
        playTrackOut("classic");
        EXPECT_THAT(playingSounds(), Contains(track));
    }
    // This index lies far beyond the list, and the station must still find a track to play after
    // the restart.
    Scene_SetFlag("playlist-tibFM-trackIndex", 99, "bedroomRadio");

    restart();
    // Before play() the radio is not running, so even its static must be absent.
    EXPECT_THAT(playingSounds(), Not(Contains("static")));
    play();
    EXPECT_THAT(playingSounds(), ::testing::IsSupersetOf({"otherWoman", "distantVoices", "standingCharge"}));
}

} // namespace
} // namespace game
