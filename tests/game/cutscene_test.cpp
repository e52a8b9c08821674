/*
 * Runs small cutscene scripts on the sampler and judges them by the colour of the middle pixel,
 * the sounds and the message, then plays the shipped opening and ending. Each script test hands
 * its steps to start, which writes the script, launches the sampler and enters the cutscene. Time
 * moves only through the pilot, so the waits in a test add up to a timeline that has to match the
 * delays and lengths in its steps. Frames and scripts are files in the test's own sampler and must
 * be written before the launch.
 */
#include "game/modules.hpp"
#include "support/game_session.hpp"
#include "support/pixels.hpp"
#include "support/sound.hpp"

namespace game {
namespace {

using namespace adventure::test;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr Colour red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

/// Plays scripts of its own on the sampler, with frames 1 to 3 in red, green and blue.
class CutsceneTest : public GameTest {
protected:
    void SetUp() override {
        // Makes mainRoom an alias of the sampler's gallery, so a script that stops without
        // changing scene ends up in a place the tests can recognise.
        patchSampler("game/content/data/scenes.dat",
                     {{"default", {{"aliases", {{"cutscene", "game/cutscene"}, {"mainRoom", "gallery"}}}}}});
        patchSampler("game/content/layouts/game/cutscene/scene.layout", Json::array());
        folder = ownSampler() / "game/content/layouts/game/cutscene/intro";
        for (const auto& [name, colour] : {std::pair{"frames/1", red}, {"frames/2", green}, {"frames/3", blue}})
            writeFrame(name, colour);
    }

    void writeFrame(const std::string& name, Colour colour) const {
        // The name may contain a folder: frames/1 is found by its index, while a plain name lies
        // beside the script and needs inRoot in its step.
        files::writeAt(folder / (name + "@2x.jpg"), Bitmap(1140, 720, colour).encodeJpeg());
    }

    void start(const std::string& steps, Options options = {}, const Json& flags = {}) {
        // The steps are pasted in as text and not parsed here, so a test can also pass something
        // that is not JSON.
        files::writeAt(folder / "script.json", R"({"steps": [)" + steps + "]}");
        launchSampler(modules(), std::move(options));
        // Starts in an ordinary scene so that transitions and text speed can be set before the
        // cutscene begins. With a transition still running, the waits would not count from the
        // first step.
        play("cellar", flags);
        Game_DisableSceneTransitions();
        Hud_SetTextSpeed(1);
        Game_ChangeScene("cutscene");
    }

    Colour after(double time) {
        // The time counts from the previous call and not from the start of the script: 100
        // followed by 600 looks at 700.
        pilot->wait(time);
        return pixelAt(display::contentCentre());
    }

    std::filesystem::path folder;
};

TEST_F(CutsceneTest, FramesFadeDissolveAndStayAtTheEnd) {
    writeFrame("last", colours::white);
    start(R"({"type": "fadeIn", "frame": 1, "colour": [0, 0, 1], "delay": 200, "time": 1000},
             {"type": "fadeTo", "index": 2, "time": 1000},
             {"type": "fadeOut", "colour": [0, 0, 0], "time": 1000},
             {"type": "showFrame", "index": "last", "inRoot": true, "blurred": true})");
    // The looks fall at 100, 700, 1700, 2700 and 5700. The first fade runs from 200 to 1200, the
    // second to 2200 and the third to 3200, so the middle three each catch a fade half done.
    EXPECT_THAT(after(100), IsColour(blue));
    EXPECT_THAT(after(600), IsColour({0.5, 0, 0.5}, 0.1));
    EXPECT_THAT(after(1000), IsColour({0.5, 0.5, 0}, 0.1));
    EXPECT_THAT(after(1000), IsColour({0, 0.5, 0}, 0.1));
    EXPECT_THAT(after(3000), IsColour(colours::white));
    EXPECT_TRUE(isShown("hud/blackBar"));
}

TEST_F(CutsceneTest, GermanPlayShowsAFramesGermanCopy) {
    // Only frame 2 gets a German copy, in blue so that it cannot be taken for the green original.
    // Frame 1 has to fall back to its plain file.
    writeFrame("frames/2-de", blue);
    start(R"({"type": "showFrame", "index": 1, "lifetime": 500}, {"type": "showFrame", "index": 2})", {},
          {{"game-currentLanguage", "de"}});
    EXPECT_THAT(after(100), IsColour(red)) << "a frame without a German copy";
    EXPECT_THAT(after(1000), IsColour(blue));
}

TEST_F(CutsceneTest, AnimationRunsOverTheCurrentFrame) {
    start(R"({"type": "showFrame", "index": 1}, {"type": "frameAnim", "first": 2, "last": 4, "framerate": 5},
             {"type": "sceneChange", "scene": "hall", "delay": 1000})");
    waitUntil([&] { return pixelAt(display::contentCentre()).green > 0.9; }, 100);
    EXPECT_THAT(after(2 * frameTime), IsColour(blue));
    // Red is frame 1, which lay beneath the animation and is in view again once the run is over.
    EXPECT_THAT(after(800), IsColour(red));
    pilot->wait(400);
    EXPECT_EQ(Game_GetCurrentSceneName(), "house/hall");
}

TEST_F(CutsceneTest, SpeechWaitsForItsMessageUnlessParallel) {
    patchSampler("game/content/data/voices.dat", {{"default", {{"line", "line.wav"}}}});
    std::filesystem::create_directories(ownSampler() / "game/content/streams/voice");
    // The tone must outlast the waits before escape, 3400 in all. Otherwise its silence afterwards
    // would prove nothing.
    writeTone(ownSampler() / "game/content/streams/voice/line.wav", 9000);
    start(R"({"type": "speech", "text": "One", "voice": "line", "delay": 200, "frame": 1},
             {"type": "speech", "text": "Two", "time": 5000, "parallel": true},
             {"type": "showFrame", "index": 2})");
    EXPECT_THAT(after(3000), IsColour(red));
    EXPECT_THAT(playingSounds(), Contains("line"));

    // Being sent to the background and back must lose neither the message nor the black bar.
    host->suspend();
    host->resume();
    pilot->wait(300);
    EXPECT_EQ(message(), "One");
    EXPECT_TRUE(isShown("hud/blackBar"));

    pilot->tap({display::contentCentre().x, 12});
    // Closing the first message lets the script go on. The second speech is parallel, so frame 2
    // appears while that message is still open.
    EXPECT_THAT(after(100), IsColour(green));
    EXPECT_EQ(message(), "Two");

    pilot->key("escape");
    EXPECT_THAT(playingSounds(), Not(Contains("line")));
    play("hall");
    EXPECT_FALSE(isShown("hud/blackBar"));
}

TEST_F(CutsceneTest, TextPagesAndVideoEachTakeTheirTurn) {
    files::writeAt(folder / "page.html", R"(<body style="margin:0"><div style="height:900px;background:#0f0">)");
    std::filesystem::copy(fixture("video/colours.ogv"), folder);
    start(R"({"type": "showWebView", "name": "page.html", "lifetime": 500},
             {"type": "fadeInText", "text": "|||||", "fontSize": 90, "y": -40, "time": 100, "lifetime": 500},
             {"type": "showWebPopup", "name": "page.html", "lifetime": 500},
             {"type": "playVideo", "name": "colours.ogv"},
             {"type": "sceneChange", "scene": "hall"})");
    // The looks fall at 300, 900, 1500, 2550 and 3050: in the page, the text, the popup, the video
    // and the next scene. Changing the length of one step shifts all those after it.
    EXPECT_THAT(after(300), IsColour(green));
    pilot->wait(600);
    const auto text = inkBounds(display::screenshot());
    ASSERT_TRUE(text);
    // The ink is measured in pixels of the screenshot, so it is scaled to content units before
    // being compared with the y of the step.
    EXPECT_NEAR(text->centre().y * display::contentScale(), display::contentCentre().y - 40, 15);
    EXPECT_THAT(after(600), IsColour(green));
    pilot->wait(1050);
    EXPECT_THAT(pixelAt(display::contentCentre() + Point{50, 50}), IsColour(blue, 0.1));
    pilot->wait(500);
    EXPECT_EQ(Game_GetCurrentSceneName(), "house/hall");
}

TEST_F(CutsceneTest, WhatCannotBePlayedIsLoggedAndPassedOver) {
    // Added to scripts that should carry on past the bad step. Reaching hall proves that they did,
    // while the cases without it end in gallery.
    const std::string leave = R"(, {"type": "sceneChange", "scene": "hall"})";
    const struct {
        std::string steps, device, logged, scene;
    } cases[] = {
        {"}broken", "macos", "no steps", "gallery"},
        {R"({"type": "showFrame", "index": 1})", "windows", "script-desktop-windows.json", "gallery"},
        {R"({"type": "dance"}, 7, {"type": "speech"})" + leave, "macos", "dance", "hall"},
        {R"({"type": "sceneChagne"})", "macos", "sceneChagne", "gallery"},
        {R"({"type": "fadeTo", "index": 9})" + leave, "macos", "9@2x.jpg", "hall"},
        {R"({"type": "playVideo", "name": "script.json"})" + leave, "macos", "video", "hall"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.steps);
        // Warnings pile up over the launches, and one from an earlier case could otherwise satisfy
        // this one.
        warnings.clear();
        start(expected.steps, {.device = expected.device});
        pilot->wait(1000);
        // The current scene is reported by its full name, so aliases are resolved first and a name
        // without one is used as it is.
        EXPECT_EQ(Game_GetCurrentSceneName(), Scene_GetSceneFromAlias(expected.scene).value_or(expected.scene));
        EXPECT_THAT(warnings, Contains(HasSubstr(expected.logged)));
    }
    // With no alert open, the empty title fails the match instead of an empty optional being read.
    EXPECT_THAT(pilot->alert().value_or(Alert()).title, ::testing::StartsWith("Error! - "));
}

class StoryTest : public GameTest {};

TEST_F(StoryTest, OpeningLeadsToTheMainRoomWhateverTheDevice) {
    for (const Options& options : {Options{}, {.device = "windows"}, {.device = "ipad", .width = 480, .height = 360}}) {
        SCOPED_TRACE(options.device);
        launch(modules(), options);
        // Cleared after the launch, so the final check covers the cutscene alone.
        warnings.clear();
        play("cutscene");
        waitUntil([&] { return message().starts_with("Pim: Hollowmere."); }, 2000);
        EXPECT_THAT(playingSounds(), ::testing::IsSupersetOf({"openingTheme", "introMapPim1"}));
        waitUntil([&] { return sceneName() == "mainRoom"; });
        EXPECT_THAT(warnings, ::testing::IsEmpty());
    }
}

TEST_F(StoryTest, EndingRollsTheCreditsAndLeavesAnEmptySlot) {
    launch(modules());
    play("cutscene", {{"cutscene-cutsceneToPlay", "end"}}, {"wrench"});
    waitUntil([&] { return sceneName() == "endCredits"; }, 90'000);
    // The wrench was given at the start, so finding no trace of it shows that the ending emptied
    // the slot.
    EXPECT_FALSE(Inventory_HasItemBeenPickedUp("wrench"));
    EXPECT_THAT(playingSounds(), Contains("credits"));
    const auto isOnScreen = [&](const std::string& name) {
        return display::contentBounds().contains(element(name).getBounds().centre());
    };
    EXPECT_TRUE(isOnScreen("title"));
    EXPECT_FALSE(isOnScreen("heading"));

    // The wait is worked out from the scene's own scroll settings, with 1500 to spare, so a change
    // to those settings does not break the test.
    pilot->wait(Scene_GetData("scrollDelay").valueOr(0.0) + Scene_GetData("scrollTime").valueOr(0.0) + 1500);
    EXPECT_TRUE(isOnScreen("thanks") && isShown("thanks"));
    EXPECT_FALSE(isShown("hud/home"));
    pilot->wait(4500);
    EXPECT_EQ(sceneName(), "mainMenu");
    EXPECT_THAT(playingSounds(), Not(Contains("credits")));
    EXPECT_EQ(Game_GetSceneToLoadOnResume(), std::nullopt);
    EXPECT_THAT(warnings, ::testing::IsEmpty());
}

} // namespace
} // namespace game
