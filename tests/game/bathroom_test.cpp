/*
 * Plays the bathroom and the close-up of its keys, and compares the pictures on show with what
 * each tap should leave. The fixture reduces the curtain and the bulbs to lists of visible names,
 * so one comparison also catches a picture that should have gone. The blinking tests run on the
 * pilot's clock, where each wait adds to the ones before it.
 */
#include "game/modules.hpp"
#include "game/solutions/bathroom.hpp"

namespace game {
namespace {

using namespace adventure::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;

class BathroomTest : public GameTest {
protected:
    void SetUp() override { launch(modules()); }

    // Keeps the order of the candidates, on which the exact comparisons in the tests depend.
    Names shown(Names names) const {
        std::erase_if(names, [this](const std::string& name) { return !isShown(name); });
        return names;
    }

    Names curtain() const {
        return shown({"curtainRight", "leftCurtainClosed", "rightCurtainClosed", "curtainsClosed"});
    }

    // Builds eight names, red before yellow and the plain picture before its curtained variants. A
    // bulb may show in more than one variant at once, as it does behind a half-closed curtain.
    Names lights() const {
        Names names;
        for (const std::string colour : {"redLight", "yellowLights"}) {
            for (const char* variant : {"", "LeftClosed", "RightClosed", "BothClosed"})
                names.push_back(colour + variant);
        }
        return shown(names);
    }

    bool isDown(int key) const { return element("key", key).getVisual()->alpha == 1; }
};

TEST_F(BathroomTest, TheCurtainClosesByHalvesOrWholeAndHidesTheKeys) {
    play("bathroom");
    // Each step starts from the state the last one left. With both halves closed, a tap on the
    // left one opens it and leaves the right one closed; "curtains" then closes the whole, and
    // "light" behind a closed curtain only opens it. The next tap on "light" walks through.
    const std::pair<std::string, Names> steps[] = {
        {"leftCurtain", {"curtainRight", "leftCurtainClosed"}},
        {"rightCurtain", {"curtainsClosed"}},
        {"leftCurtain", {"rightCurtainClosed"}},
        {"curtains", {"curtainsClosed"}},
        {"light", {"curtainRight"}},
    };
    for (const auto& [pressed, pictures] : steps) {
        tap(pressed);
        EXPECT_EQ(curtain(), pictures) << "after " << pressed;
    }
    tap("light");
    settle();
    EXPECT_EQ(sceneName(), "bathroomNotes");
}

TEST_F(BathroomTest, TheRailDrawsTheWholeCurtainAndTheTapsAnswerForThemselves) {
    play("bathroom");
    const Point taps = element("taps").getBounds().centre();
    pilot->tap(taps);
    EXPECT_EQ(message(), Language_GetString("Description_Bathroom_Taps"));
    EXPECT_EQ(curtain(), Names{"curtainRight"});

    const Bounds hangs = element("curtains").getBounds();
    // Four units below the top edge, so that the tap meets the rail and not the taps in front of
    // the curtain.
    const Point rail{hangs.centre().x, hangs.yMin + 4};
    dismissMessage();
    pilot->tap(rail);
    EXPECT_EQ(curtain(), Names{"curtainsClosed"});
    pilot->tap(rail);
    EXPECT_EQ(curtain(), Names{"curtainRight"});
}

TEST_F(BathroomTest, OneKeyTooManyIsRefusedAndKeysStayDownBetweenVisits) {
    play("bathroomNotes", {{"bathroomNotes-currentSequence", {"up", 3}}});
    for (const int key : {1, 2, 3, 5, 8})
        tap("key", key);
    // Longer than the 1200 after which a right tune leads back to the bathroom below, so still
    // being here means that the keys were refused.
    pilot->wait(1500);
    ASSERT_EQ(sceneName(), "bathroomNotes");
    goTo("bathroom");
    EXPECT_THAT(lights(), IsEmpty());
    goTo("bathroomNotes");
    EXPECT_TRUE(isDown(1));
    EXPECT_FALSE(isDown(4));

    // The second press of key 1 lifts the key that was too many. That completes the tune, so key
    // 4, pressed right after, must stay up.
    tap("key", 1);
    tap("key", 4);
    EXPECT_FALSE(isDown(4)) << "the keys are locked once the tune is right";
    pilot->wait(1200);
    EXPECT_EQ(sceneName(), "bathroom");
}

TEST_F(BathroomTest, TheUnlitLampOfTheKeysAnswersATap) {
    play("bathroomNotes");
    tap("lamp");
    EXPECT_EQ(message(), Language_GetString("Description_Bathroom_Lamp"));
    EXPECT_FALSE(isShown("light"));
    for (int key = 1; key <= 8; ++key)
        EXPECT_FALSE(isDown(key));
}

TEST_F(BathroomTest, TheBulbsBlinkForFiveSecondsEachTimeTheTuneIsPlayed) {
    play("bathroom");
    for (int round = 0; round < 2; ++round) {
        goTo("bathroomNotes");
        solutions::solveBathroomKeys(*this);
        waitUntil([&] { return !lights().empty(); }, 1000);
        // The yellow bulbs change every 250: at 100 they are lit, at 350 dark, at 600 lit again.
        // At 5100 they are on their last blink, and by 5600 everything is out.
        pilot->wait(100);
        EXPECT_THAT(lights(), ElementsAre("redLight", "yellowLights"));
        pilot->wait(250);
        EXPECT_THAT(lights(), ElementsAre("redLight"));
        pilot->wait(250);
        EXPECT_THAT(lights(), ElementsAre("redLight", "yellowLights"));
        EXPECT_TRUE(Game_GetFlag("bathroomNotes-lightEnabled"));
        pilot->wait(4500);
        EXPECT_THAT(lights(), ElementsAre("yellowLights")) << "the red bulb goes out on a last blink";
        EXPECT_FALSE(Game_GetFlag("bathroomNotes-lightEnabled"));
        pilot->wait(500);
        EXPECT_THAT(lights(), IsEmpty());
    }
}

TEST_F(BathroomTest, TheBulbsFollowTheCurtainAndStandStillAfterALookAtTheWall) {
    play("bathroomNotes");
    solutions::solveBathroomKeys(*this);
    settle();
    tap("leftCurtain");
    pilot->wait(500);
    waitUntil([&] { return isShown("yellowLightsLeftClosed"); }, 500);
    EXPECT_THAT(lights(), ElementsAre("redLight", "redLightLeftClosed", "yellowLightsLeftClosed"));

    tap("leftCurtain");
    tap("wall");
    settle();
    pressHudButton("back");
    // Outlasts the five seconds of blinking, so bulbs that are still lit have stopped for good.
    pilot->wait(6000);
    EXPECT_THAT(lights(), ElementsAre("redLight", "yellowLights"));

    tap("light");
    settle();
    solutions::solveBathroomKeys(*this);
    waitUntil([&] { return isShown("yellowLights"); }, 1000);
    // Falls in the dark part from 750 to 1000, which bulbs standing still would not have.
    pilot->wait(800);
    EXPECT_THAT(lights(), ElementsAre("redLight")) << "the tune, played again, makes them blink again";
}

} // namespace
} // namespace game
