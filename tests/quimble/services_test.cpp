/*
 * Drives the framework's wrappers for game networks, adverts and analytics with a recorder in
 * place of the plugins. A test starts as some device, calls the Core and compares the texts that
 * takeCalls returns, while plugins->reply plays the service that answers. takeCalls also empties
 * the record, so where it is called decides which calls a check sees. The last three tests do
 * without the recorder.
 */
#include "framework_test.hpp"
#include "platform/files/files.hpp"
#include "platform/host/desktop.hpp"
#include "platform/native/system.hpp"
#include "support/recording_plugins.hpp"

namespace quimble::test {
namespace {

using namespace platform;
using ::testing::HasSubstr;

class OutsideServices : public FrameworkTest {
protected:
    // The recorder has to exist before the wrappers are built, and whatever they send meanwhile is
    // dropped from the record. A second call within a test starts again on the same data with an
    // empty record.
    void startWithPlugins(const std::string& device) {
        restart(device);
        plugins.emplace();
        makeWrappers();
        plugins->takeCalls();
    }

    static void makeWrappers() {
        Core& framework = core();
        framework.gameCentre = std::make_unique<GameCentre>();
        framework.gpgs = std::make_unique<GPGS>();
        framework.adverts = std::make_unique<Adverts>();
        framework.admob = std::make_unique<Admob>();
        framework.chartboost = std::make_unique<Chartboost>();
        framework.revmob = std::make_unique<RevMob>();
        // Two calls for one name add up rather than replace: "first" ends with an id for iOS and
        // one for Android, as "best" gets in a single call.
        framework.achievements.add("first", {{"ios", "i1"}});
        framework.achievements.add("first", {{"android", "a1"}});
        framework.leaderboards.add("best", {{"ios", "iB"}, {"android", "aB"}});
    }

    std::optional<platform::test::RecordingPlugins> plugins;
};

TEST_F(OutsideServices, EachDeviceReachesItsOwnNetwork) {
    const std::string submit = R"(googlePlayGames.request("submit",{"leaderboardId":"aB","score":5.0}))";
    // Of the four requests below a Kindle passes on the score alone, and an iPhone has no call for
    // the increment.
    const std::map<std::string, std::vector<std::string>> expected{
        {"iphone",
         {R"(gameCentre.request("unlockAchievement",{"identifier":"i1","showsCompletionBanner":true}))",
          R"(gameCentre.request("setHighScore",{"category":"iB","value":5.0}))",
          R"(gameCentre.show("leaderboards",{"category":"iB"}))"}},
        {"android",
         {R"(googlePlayGames.request("unlockAchievement",{"achievementId":"a1"}))",
          R"(googlePlayGames.request("incrementAchievement",{"achievementId":"a1","steps":1}))", submit,
          R"(googlePlayGames.show("leaderboards",{"leaderboardId":"aB"}))"}},
        {"kindle", {submit}},
        {"tv", {}},
        {"simulator", {}},
    };
    for (const auto& [device, calls] : expected) {
        startWithPlugins(device);
        core().achievements.unlock("first");
        core().achievements.increment("first");
        core().leaderboards.setHighScore("best", 5);
        core().leaderboards.show("best");
        EXPECT_EQ(plugins->takeCalls(), calls) << device;
    }
}

TEST_F(OutsideServices, GameCentreSignsInAtTheStartAndUnlocksOnce) {
    startWithPlugins("iphone");
    host->start();
    // This reply pauses the framework until the next one, whose data tells whether the player is
    // signed in.
    plugins->reply("gameCentre", {{"type", "showSignIn"}});
    EXPECT_TRUE(core().isPaused());
    plugins->reply("gameCentre", {{"data", true}});
    EXPECT_FALSE(core().isPaused());
    EXPECT_EQ(core().gameNetwork.isLoggedIn(), true);

    plugins->takeCalls();
    core().achievements.unlock("first", {{"showsCompletionBanner", false}});
    // Sends nothing, though the first unlock has not been answered yet.
    core().achievements.unlock("first");
    EXPECT_THAT(plugins->takeCalls(), ElementsAre(HasSubstr(R"("showsCompletionBanner":false)")));
    plugins->reply("gameCentre", {{"data", {{"isCompleted", true}}}});

    // That the achievement is done outlives the Core, since a restart keeps the data directory;
    // the new one therefore sends nothing.
    startWithPlugins("iphone");
    core().achievements.unlock("first");
    EXPECT_THAT(plugins->takeCalls(), IsEmpty());
}

TEST_F(OutsideServices, APlayersScoreIsTheFirstOfTheReply) {
    startWithPlugins("android");
    std::vector<Json> scores;
    // The callback stays in use after the first answer: it gets 7 out of {7, 8}, then null for the
    // reply marked isError, although that holds a 9. Once the wrapper is gone the third reply
    // reaches nobody, so 10 is missing.
    core().leaderboards.getPlayerScore("best", [&](const Json& score) { scores.push_back(score); });
    plugins->reply("googlePlayGames", {{"scores", {7, 8}}});
    plugins->reply("googlePlayGames", {{"isError", true}, {"scores", {9}}});
    core().gpgs.reset();
    plugins->reply("googlePlayGames", {{"scores", {10}}});
    EXPECT_EQ(Json(scores).dump(), "[7,null]");
}

TEST_F(OutsideServices, AdvertsWaitForTheirProviderAndThenLoad) {
    startWithPlugins("android");
    std::vector<Json> events;
    scope.listen<AdvertEvent>([&](const AdvertEvent& event) { events.push_back(event.record); });
    Adverts& adverts = *core().adverts;
    adverts.add("top", R"({"admob": {"type": "banner", "y": 4, "id": {"android": "unit"}}})"_json);
    // Settings are picked by platform: an ios section means nothing to an Android device, so this
    // leads to no init and does not block the next registration.
    adverts.registerProvider(Adverts::ADMOB, R"({"ios": {"appId": "other"}})"_json);
    adverts.registerProvider(Adverts::ADMOB, R"({"android": {"appId": "app"}, "testMode": true})"_json);
    // Asked for before the init reply and again after it, the advert is shown once. The record
    // also fixes where the settings go: the unit id with load, y with show. An unknown name adds
    // no call.
    adverts.show("top");
    plugins->reply("admob", {{"phase", "init"}});
    adverts.show("top");
    adverts.show("unknown");
    EXPECT_THAT(plugins->takeCalls(),
                ElementsAre(R"(admob.init({"appId":"app","testMode":true}))",
                            R"(admob.load("banner",{"adUnitId":"unit"}))", R"(admob.show("banner",{"y":4}))"));
    EXPECT_EQ(Json(events).dump(), R"([{"phase":"init"}])");
}

TEST_F(OutsideServices, ProvidersKeepTheirOwnHabits) {
    startWithPlugins("android");
    core().adverts->registerProvider(Adverts::REVMOB, R"({"android": {"appId": "app"}})"_json);
    plugins->takeCalls();
    // An init with an error leaves the wrapper unready, so "refused" leaves no trace; the later
    // init without one makes it ready.
    plugins->reply("revmob", {{"phase", "init"}, {"isError", true}});
    core().revmob->show("refused");
    plugins->reply("revmob", {{"phase", "init"}});
    core().revmob->show("a");
    // An option given here replaces the default, which is "top" as the call for "a" shows.
    core().revmob->show("b", {{"yAlign", "bottom"}});
    host->suspend();
    host->resume();
    EXPECT_THAT(plugins->takeCalls(), ElementsAre(R"(revmob.show("a",{"yAlign":"top"}))",
                                                  R"(revmob.show("b",{"yAlign":"bottom"}))", "revmob.startSession()"));

    for (const bool advertTakesIt : {false, true}) {
        plugins->takesBackPress = advertTakesIt;
        EXPECT_EQ(runtime::dispatch(KeyEvent{"back", KeyPhase::Up}), advertTakesIt);
    }
}

TEST_F(OutsideServices, AnalyticsSpeaksEachServicesFormOnceItIsReady) {
    startWithPlugins("iphone");
    Analytics& analytics = core().analytics;
    const auto logAll = [&] {
        plugins->takeCalls();
        analytics.logScreenName("menu");
        analytics.startTimedEvent("play");
        analytics.logEvent("start", {{"label", "new"}});
        return plugins->takeCalls();
    };
    // Without an appName nothing gets logged. With one, as further down, Google logs at once and
    // waits for no reply.
    analytics.init(Analytics::GOOGLE, {{"trackingID", "id"}});
    EXPECT_THAT(logAll(), IsEmpty());
    analytics.init(Analytics::FLURRY, {});
    EXPECT_THAT(logAll(), IsEmpty());
    // Flurry is ready from this reply on, not from its init. It has no call for screens, so a
    // screen name travels as an event with a location.
    plugins->reply("flurry", {{"phase", "init"}});
    EXPECT_THAT(logAll(),
                ElementsAre(R"(flurry.logEvent("screen",{"location":"menu"}))",
                            R"(flurry.startTimedEvent("play",null))", R"(flurry.logEvent("start",{"label":"new"}))"));
    // Choosing Google takes the logging away from Flurry. The timed event has no counterpart here,
    // so three logs give two calls.
    analytics.init(Analytics::GOOGLE, {{"trackingID", "id"}, {"appName", "app"}});
    EXPECT_THAT(logAll(), ElementsAre(R"(googleAnalytics.logScreenName("menu"))",
                                      R"(googleAnalytics.logEvent("start",null,"new",null))"));
}

TEST_F(OutsideServices, WithoutPluginsNothingAnswersAndTheStoreOpensAsALink) {
    const std::map<std::string, std::vector<std::string>> links{
        {"iphone", {"https://apps.apple.com/us/app/n/id123?ls=1&mt=8"}},
        {"android", {"https://play.google.com/store/apps/details?id=pkg"}},
        {"kindle", {}},
        {"windows", {}}};
    for (const auto& [device, opened] : links) {
        restart(device);
        makeWrappers();
        core().adverts->registerProvider(Adverts::CHARTBOOST, {{"appId", "a"}, {"appSig", "s"}});
        core().chartboost->show("anywhere");
        // The callbacks fail the test if they run at all: without a plugin a request ends
        // silently, not with a negative answer.
        core().gameNetwork.login(true, [](bool) { FAIL(); });
        core().achievements.unlock("first");
        core().social.showPopup("twitter", "text", {}, {}, [](const PopupResult&) { FAIL(); });
        EXPECT_FALSE(core().admob->isLoaded("banner"));
        EXPECT_FALSE(core().uuid.get());

        // On iOS both the number and the name go into the link, on Android just the package. A
        // Kindle opens nothing, although it answers as an Android device in the next test.
        core().system.registerAppID("iOS", {"123", "n"});
        core().system.registerAppID("Android", {"pkg"});
        core().system.showAppStore();
        EXPECT_EQ(SystemRequests::get().openedUrls, opened) << device;
    }
}

TEST_F(OutsideServices, EachDeviceAnswersForItself) {
    const std::map<std::string, std::string> answers{{"macos", "desktop"},
                                                     {"windows", "desktop"},
                                                     {"iphone", "iOS mobile"},
                                                     {"android", "android mobile"},
                                                     {"kindle", "android kindle mobile"},
                                                     {"tv", "TV sleepless"},
                                                     {"simulator", "desktop simulator"}};
    for (const auto& [device, expected] : answers) {
        restart(device);
        System& system = core().system;
        // Too late: the answer was worked out at the start.
        system.registerLaunchArguments({{"android.intent.category.LEANBACK_LAUNCHER"}});
        // Collects the names of the answers that hold, in the order of the list below, so the
        // expected texts must keep that order. The television is neither desktop nor mobile, and
        // is the one device here whose idle timer is off.
        std::string held;
        for (const auto& [name, holds] : {std::pair{"iOS", system.isIOS()},
                                          {"android", system.isAndroid()},
                                          {"kindle", system.isKindle()},
                                          {"TV", system.isTV()},
                                          {"desktop", system.isDesktop()},
                                          {"mobile", system.isMobile()},
                                          {"simulator", system.isSimulator()},
                                          {"sleepless", !window::isIdleTimerOn()}}) {
            if (holds)
                held += (held.empty() ? "" : " ") + std::string(name);
        }
        EXPECT_EQ(held, expected) << device;
    }
}

TEST_F(OutsideServices, ACaptureIsSavedAndThenLeavesTheDisplay) {
    const ImageHandle capture = core().system.captureScreen();
    const auto file = core().system.saveCapture(capture);
    EXPECT_EQ(Bitmap::load(file.value()).value().height, 720);
    // The handle turns false once the image has left the display, so the capture has to be saved
    // before this wait.
    pilot->wait(250);
    EXPECT_FALSE(capture);
}

} // namespace
} // namespace quimble::test
