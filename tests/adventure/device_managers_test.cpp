/*
 * Checks the analytics, cursor, shaker and pasteboard managers, whose behaviour depends on the
 * device or on the game's settings. The tests launch the sampler under different device names and
 * compare the recorded plugin calls, the pixels, the stage's position or the pasted text. Settings
 * go through configure before the launch that is to use them.
 */
#include "adventure/managers/analytics/callbacks.hpp"
#include "adventure/managers/cursor/callbacks.hpp"
#include "adventure/managers/pasteboard/callbacks.hpp"
#include "adventure/managers/shaker/callbacks.hpp"
#include "adventure/managers/shaker/core.hpp"
#include "platform/host/desktop.hpp"
#include "support/game_session.hpp"
#include "support/pixels.hpp"
#include "support/recording_plugins.hpp"

namespace adventure::test {
namespace {

class DeviceManagers : public GameTest {
protected:
    /// Replaces one key of the game's settings.
    void configure(const std::string& key, const Json& value) {
        // The null comes first so that nothing of the previous value is merged into the new one.
        // Otherwise the google case would still carry flurry's apiKey.
        for (const Json& given : {Json(), value})
            patchSampler("game/content/data/game.dat", {{"default", {{key, given}}}});
    }

    static std::optional<PastedText> paste() {
        // Stays empty when the callback is not called before Pasteboard_Paste returns, which is
        // how a device without a pasteboard shows itself.
        std::optional<PastedText> pasted;
        Pasteboard_Paste([&](const PastedText& text) { pasted = text; });
        return pasted;
    }
};

TEST_F(DeviceManagers, AnalyticsGoToTheConfiguredServiceAndNeverFromADesktop) {
    const Json flurry{{"provider", "flurry"}, {"apiKey", {{"apple", "K"}}}};
    const Json google{{"provider", "google"}, {"appName", "App"}, {"trackingID", "T"}};
    // An empty list means that no call may be made: here for lack of a key for the platform, for
    // lack of a tracking id, or because the device is a desktop.
    const std::vector<std::tuple<std::string, Json, std::vector<std::string>>> cases{
        {"iphone",
         flurry,
         {R"(flurry.init({"apiKey":"K"}))", R"(flurry.logEvent("screen",{"screenName":"cellar"}))",
          R"(flurry.logEvent("door","open"))"}},
        {"android",
         google,
         {R"(googleAnalytics.init("App","T"))", R"(googleAnalytics.logScreenName("cellar"))",
          R"(googleAnalytics.logEvent("door","open","front",2))"}},
        {"android", flurry, {}},
        {"android", {{"provider", "google"}, {"appName", "App"}}, {}},
        {"macos", flurry, {}},
        {"windows", google, {}},
    };
    for (const auto& [device, analytics, expected] : cases) {
        SCOPED_TRACE(device + analytics.dump());
        configure("analytics", analytics);
        launchSampler({}, {.device = device});
        // The launched game is dropped and started again with the recorder in place, so that the
        // service's init call is caught as well.
        game.reset();
        RecordingPlugins plugins;
        game.emplace();
        settle();
        Game_LoadScene("cellar");
        settle();
        Analytics_LogEvent("door", "open", "front", 2);
        EXPECT_THAT(plugins.calls, testing::IsSupersetOf(expected));
        // IsSupersetOf accepts anything for an empty list, so this line is what forbids calls in
        // those cases.
        EXPECT_EQ(plugins.calls.empty(), expected.empty());
        // The game belongs to the fixture and would outlive the recorder, so it ends first.
        game.reset();
    }
}

TEST_F(DeviceManagers, TheCustomCursorFollowsTheMouseAboveEverythingOnMacOSOnly) {
    launchSampler();
    // No cursor is configured yet, so hiding acts on the system's own.
    Cursor_Hide();
    EXPECT_FALSE(Cursor_UsingCustomCursor() || window::isCursorVisible());

    const auto images = ownSampler() / "game/content/images";
    // The sheet is cut into three frames of 30 by 30. The first, red, serves "default" and the
    // second, green, "highlight".
    files::writeAt(images / "imageSheets/cursor.png", files::readAt(images / "lamps.png").value());
    configure("cursor",
              R"({"modes": ["default", "highlight"], "sheet": {"width": 30, "height": 30, "numFrames": 3}})"_json);
    launchSampler();
    EXPECT_FALSE(window::isCursorVisible());
    play();
    Cursor_Show();
    pilot->move({200, 100});
    EXPECT_THAT(pixelAt({200, 100}), IsColour({1, 0, 0}));
    Cursor_SetMode("highlight");
    // An unknown mode is ignored and the previous one stays.
    Cursor_SetMode("unknown");
    EXPECT_EQ(Cursor_GetMode(), "highlight");
    goTo("cellar");
    EXPECT_THAT(pixelAt({200, 100}), IsColour({0, 1, 0}));
    Cursor_Hide();
    EXPECT_THAT(pixelAt({200, 100}), testing::Not(IsColour({0, 1, 0})));

    launchSampler({}, {.device = "windows"});
    Cursor_Hide();
    // On Windows the settings are read, yet the system's cursor stays visible and no position is
    // tracked.
    EXPECT_TRUE(Cursor_UsingCustomCursor() && window::isCursorVisible());
    EXPECT_EQ(Cursor_GetPosition(), std::nullopt);
}

TEST_F(DeviceManagers, TheShakerKeepsToItsPowerAndSettles) {
    launchSampler();
    bool done = false;
    // A power of 5 across and 0 down: the stage may reach 5 on x and must not move on y.
    Shaker_SetPower(5, 0);
    Shaker_ShakeScene(1000, [&] { done = true; });
    double widest = 0;
    waitUntil([&] {
        widest = std::max(widest, std::abs(display::stage()->x));
        EXPECT_EQ(display::stage()->y, 0);
        return done;
    });
    EXPECT_EQ(widest, 5);
    // The completion comes before the stage is back at rest, hence the short wait.
    pilot->wait(70);
    EXPECT_EQ(display::stage()->position(), Point{});

    done = false;
    Shaker_ShakeScene(1000, [&] { done = true; });
    manager<managers::Shaker>().destroy();
    // Longer than the whole shake, so a completion still pending would have come by now.
    pilot->wait(1100);
    EXPECT_FALSE(done) << "a destroyed shaker ends without its completion";
    EXPECT_FALSE(manager<managers::Shaker>().isShaking());
}

TEST_F(DeviceManagers, ThePasteboardSuitsTheDevice) {
    // Quotes, a dollar sign and backquotes must come back as they were copied, without being
    // interpreted on the way.
    const std::string text = "'; $(touch x) `y`";
    const std::vector<std::pair<std::string, std::optional<PastedText>>> cases{
        {"macos", PastedText{text + '\n', text + '\n'}},
        {"windows", PastedText{text, text}},
        {"tv", std::nullopt},
        {"iphone", PastedText{.string = text}},
    };
    for (const auto& [device, expected] : cases) {
        launchSampler({}, {.device = device});
        Pasteboard_Copy("string", text);
        // A type other than text must not displace the string copied before it.
        Pasteboard_Copy("image", "other");
        EXPECT_EQ(paste(), expected) << device;
    }
    Pasteboard_Copy("url", "https://example.org/");
    EXPECT_EQ(paste(), PastedText{.url = "https://example.org/"});
    Pasteboard_SetAllowedTypes({"string"});
    // The URL is still on the pasteboard but its type is not allowed, so the callback receives an
    // empty result; it is still called.
    EXPECT_EQ(paste(), PastedText{});
    Pasteboard_Clear();
    EXPECT_EQ(Pasteboard_GetType(), std::nullopt);
}

} // namespace
} // namespace adventure::test
