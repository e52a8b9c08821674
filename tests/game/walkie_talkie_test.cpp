/*
 * Checks the conversations held over the walkie-talkie: what starts them, what they do to the
 * picture and the radio's volume, and how they end or begin again. Most tests run the real game
 * and recognise a conversation by its first subtitle, the black bars and the sounds playing. Flags
 * record which conversations have been heard, so tests that are not about the intro start with its
 * flag set. The last test runs a conversation of its own in the small sampler game.
 */
#include "adventure/content.hpp"
#include "game/modules.hpp"
#include "game/objects/walkie_talkie.hpp"
#include "support/game_session.hpp"
#include "support/pixels.hpp"
#include "support/sound.hpp"

namespace game {
namespace {

using namespace adventure::test;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

const Json introHeard = {{"mainRoom-initialCutsceneSeen", true}};

class WalkieTalkieTest : public GameTest {
protected:
    void SetUp() override { launch(modules()); }

    bool isCinematic() const { return element("hud/blackBar").isVisible(); }
    // An unset volume reads as -1, so it cannot pass for a silenced radio at 0.
    static double stationVolume() { return Scene_GetFlag("soundtrackVolume", "bedroomRadio").valueOr(-1.0); }

    /// The first subtitle of the next few seconds.
    std::string firstLine() {
        // Looks every 100 ms and gives up after 2500, returning an empty string; the tests use
        // that to show that nobody speaks.
        for (double waited = 0; waited < 2500 && message().empty(); waited += 100)
            pilot->wait(100);
        return message();
    }
};

TEST_F(WalkieTalkieTest, IntroIsSeenHeardAndThenRemembered) {
    play("mainRoom");
    const Point onHandset = display::contentCentre() + Point{0, 20};
    // The colour is taken before the handset rises, for comparison while it covers this point and
    // after it has gone.
    const Colour room = pixelAt(onHandset);
    EXPECT_TRUE(isCinematic());

    EXPECT_THAT(firstLine(), StartsWith("Pim: Hello?"));
    EXPECT_THAT(playingSounds(), Contains("introChatPim1"));
    EXPECT_TRUE(findWalkieTalkie()->isRaised());
    EXPECT_THAT(pixelAt(onHandset), Not(IsColour(room)));
    EXPECT_DOUBLE_EQ(stationVolume(), 0.1);

    // Asking for another conversation in the middle of the intro must not cut it off: the intro's
    // flag stays unset until the bars go, and is set then.
    findWalkieTalkie()->doConversation("zooJoke");
    waitUntil([&] { return message().starts_with("Wenna: One lock"); });
    EXPECT_FALSE(Scene_GetFlag("initialCutsceneSeen"));
    waitUntil([&] { return !isCinematic(); });
    EXPECT_TRUE(Scene_GetFlag("initialCutsceneSeen"));
    EXPECT_THAT(pixelAt(onHandset), IsColour(room));
    EXPECT_DOUBLE_EQ(stationVolume(), 1);

    goTo("mainRoom");
    EXPECT_FALSE(isCinematic());
}

// All arrivals share one game, so their order matters: flags set by one row stay set for those
// below. The bedroom comes three times, first with its broadcast due, then with nothing to say,
// then with the babysitter chat unlocked. An empty key expects silence.
TEST_F(WalkieTalkieTest, ArrivalStartsTheConversationThatIsDue) {
    const auto lock = [](int number) { return "stairsDoor-lock" + std::to_string(number) + "Unlocked"; };
    const struct {
        std::string scene, newFlag, key;
    } arrivals[] = {
        {"mainRoomLeftCalendar", "", "Calendar"},
        {"corridor2Pantry", "", "Creepy"},
        {"corridor2RightRoomDeskBlueprint", "", "Build"},
        {"stairsDoorWindow", "", "Outside"},
        {"corridor2RightCrate", "", "Gloomy"},
        {"bedroomTopBunk", "", "Sleepovers"},
        {"bedroom", "", "Broadcast"},
        {"bedroom", "mainRoom-broadcastHeard", ""},
        {"bedroom", "mainRoom-canPlayBabysitterChat", "Babysitting"},
        {"mainRoom", "", ""},
        {"mainRoom", lock(1), "Army1"},
        {"corridor2", lock(2), ""},
        {"corridor2", lock(3), "Army2"},
        {"corridor2", lock(4), ""},
    };
    play("mainRoom", introHeard);
    for (const auto& [scene, newFlag, key] : arrivals) {
        SCOPED_TRACE(fmt::format("{} {}", scene, newFlag));
        if (!newFlag.empty())
            Game_SetFlag(newFlag, true);
        goTo(scene);
        // The key Army1 stands for the text WalkieTalkie_Army1_1. For an empty key, firstLine()
        // waits out its full 2500 ms before the silence counts.
        EXPECT_EQ(firstLine(), key.empty() ? "" : Language_Translate("WalkieTalkie_" + key + "_1"));
    }
}

TEST_F(WalkieTalkieTest, BroadcastSilencesTheStationsWhileTheTapeRuns) {
    play("mainRoom", introHeard);
    goTo("bedroom");
    EXPECT_THAT(firstLine(), StartsWith("Warden:"));
    // The tape mutes the stations completely; the talk that follows merely lowers them to 0.1.
    EXPECT_EQ(stationVolume(), 0);
    waitUntil([&] { return message().starts_with("Pim:"); });
    EXPECT_DOUBLE_EQ(stationVolume(), 0.1);
}

TEST_F(WalkieTalkieTest, TenthItemBringsAJoke) {
    // Eight items to begin with make the crowbar the ninth, which must stay without effect, and
    // the ladder the tenth.
    play("kitchen", {}, {"wrench", "jar", "sponge", "key", "poem", "alien", "dial", "vodka"});
    Inventory_AddItem("crowbar", true);
    pilot->wait(4000);
    EXPECT_FALSE(isCinematic());
    Inventory_AddItem("ladder", true);
    pressHudButton("inventory");
    // The joke is due by now but may not start over the open inventory. It comes some time after
    // closing, within the 3600 ms here and the 2500 that firstLine() allows.
    pilot->wait(6000);
    EXPECT_FALSE(isCinematic()) << "it waits for the inventory to close";
    closeInventory();
    pilot->wait(3600);
    EXPECT_THAT(firstLine(), StartsWith("Wenna: Pim, I can hear you clanking"));
}

TEST_F(WalkieTalkieTest, SuspendingBreaksOffAndResumingStartsAgain) {
    play("mainRoom");
    // Suspending at the second speaker shows that resuming goes back to the first line instead of
    // carrying on from there.
    waitUntil([&] { return message().starts_with("Wenna:"); });
    host->suspend();
    EXPECT_FALSE(isCinematic());
    EXPECT_EQ(message(), "");
    host->resume();
    EXPECT_TRUE(isCinematic());
    EXPECT_THAT(firstLine(), StartsWith("Pim: Hello?"));
    EXPECT_TRUE(isShown("hud/blackBar"));
    EXPECT_THAT(playingSounds(), Not(Contains("introChatWenna1")));
}

TEST_F(WalkieTalkieTest, WalkingOutEndsTheConversationAndItsBars) {
    play("mainRoom", introHeard);
    Game_DisableSceneTransitions();
    // The second pass hears the same conversation only because the first, broken off, left
    // calendarJokeHeard unset.
    for (const char* key : {"back", "escape"}) {
        SCOPED_TRACE(key);
        goTo("mainRoomLeftCalendar");
        ASSERT_THAT(firstLine(), StartsWith("Pim: Your calendar"));
        pilot->key(key);
        pilot->wait(500);
        EXPECT_FALSE(isCinematic());
        EXPECT_THAT(playingSounds(), Not(Contains("calendarChatPim1")));
        EXPECT_DOUBLE_EQ(stationVolume(), 1);
        EXPECT_FALSE(Scene_GetFlag("calendarJokeHeard", "mainRoom"));
    }
}

TEST_F(WalkieTalkieTest, EveryLineIsSubtitledInBothLanguagesAndOutlastsItsRecording) {
    const Json conversations = content::readTable("conversations.dat");
    // The loop below checks what the table contains and would not notice a conversation that is
    // absent, so these are asked for by name.
    for (const char* name : {"zooJoke", "computerJoke", "clockJoke", "radioPhone", "lock1", "lock2", "lock3"})
        EXPECT_TRUE(conversations.contains(name)) << name;
    for (const Json& steps : conversations) {
        for (const Json& step : steps) {
            if (!step.contains("voice"))
                continue;
            const std::string key = step["text"];
            // A text without a translation comes back as its own key, so a result equal to the key
            // means that the language lacks it.
            EXPECT_NE(Language_GetString(key, "en"), key);
            EXPECT_NE(Language_GetString(key, "de"), key);
            // A recording that cannot be measured counts as 0 and fails the lower bound. The upper
            // bound keeps a step from ending before its voice does.
            EXPECT_THAT(Audio_GetDuration(step["voice"]).value_or(0),
                        ::testing::AllOf(::testing::Gt(200), ::testing::Lt(step["duration"].get<double>())))
                << key;
        }
    }
}

// Has no SetUp() that launches, because the data must be patched before the sampler starts.
class ConversationStepsTest : public GameTest {};

TEST_F(ConversationStepsTest, AConversationCanChangeSceneGiveAnItemAndSetAFlag) {
    patchSampler("game/content/data/gameObjects.dat", {{"default", {{"walkieTalkie", Json::object()}}}});
    patchSampler("game/content/data/conversations.dat", Json::parse(R"({"tour": [
        {"scene": "hall", "keepCinematic": true, "text": "This way", "textTime": 500, "duration": 500},
        {"item": "key", "element": "key", "flag": "toured", "value": 3, "duration": 100}]})"));
    launchSampler(modules());
    play("cellar");
    findWalkieTalkie()->doConversation("tour", true, "tourHeard");
    // After 1200 ms the first step has changed scene and the second is showing its key.
    // keepCinematic holds the bars up, and the message remains because the second step has no
    // text.
    pilot->wait(1200);
    EXPECT_EQ(sceneName(), "hall");
    EXPECT_EQ(message(), "This way");
    EXPECT_TRUE(isShown("hud/blackBar"));
    EXPECT_TRUE(isShown("key"));
    pilot->wait(600);
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("key"));
    EXPECT_FALSE(isShown("key"));
    // The step's flag lands in the scene the conversation has moved to, while the flag passed to
    // doConversation() goes to mainRoom.
    EXPECT_EQ(Scene_GetFlag("toured", "hall"), Json(3));
    EXPECT_TRUE(Scene_GetFlag("tourHeard", "mainRoom"));
}

} // namespace
} // namespace game
