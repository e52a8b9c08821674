/*
 * Checks saving, loading and signing up over HTTP on the local machine, first against the save
 * server and then against a fake site that gives prepared replies. Each test starts a server,
 * points the game's settings at its port and plays. The operations report through a listener, so
 * await runs frames until it has been called and hands back its result. The tests then compare
 * that result, the flags of the save slots and what the server received.
 */
#include "adventure/managers/network/core.hpp"
#include "adventure/managers/signup/core.hpp"
#include "platform/base/strings.hpp"
#include "support/fake_site.hpp"
#include "support/game_session.hpp"
#include "support/save_server.hpp"

namespace adventure::test {
namespace {

class Online : public GameTest {
protected:
    /// Starts the game with its settings pointing at that port.
    void startWith(int port) {
        // One address ends in a slash and the other does not, so both forms have to work.
        const std::string address = fmt::format("http://127.0.0.1:{}", port);
        const Json settings{{"saveServer", address}, {"signupServer", address + "/"}, {"probePort", port}};
        patchSampler("game/config", {{"network", settings}});
        launchSampler();
        play();
    }

    /// Hands the operation a listener and runs until that is called.
    template <class Result>
    Result await(const std::function<void(std::function<void(Result)>)>& operation) {
        // The outer optional tells whether an answer came, even when the answer is itself an empty
        // OptionalText. If none comes, the expectation fails and a default result is returned.
        std::optional<Result> result;
        operation([&](Result given) { result.emplace(given); });
        EXPECT_TRUE(runUntil(*pilot, [&] { return result.has_value(); }));
        return result.value_or(Result{});
    }

    OptionalText exportSlot(int index) {
        Game_GetSaveSlot(index)->load();
        return await<OptionalText>([&](auto onDone) { Game_ExportSaveSlot(index, onDone); });
    }

    bool importSlot(int index, const std::string& code) {
        return await<bool>([&](auto onDone) { Game_ImportSaveSlot(index, code, onDone); });
    }

    SignupResult signUp(const SignupFields& fields) {
        return await<SignupResult>([&](auto onDone) { Signup_Submit(fields, onDone); });
    }
};

TEST_F(Online, ASaveAndASignUpTravelThroughTheRealServer) {
    SaveServer server;
    startWith(server.port());
    // Every three of these characters become "Pj4+" in Base64, so the save is long and full of
    // plus signs, which form data reads as spaces unless they are escaped.
    const std::string diary(100'000, '>');
    Game_SetFlag("diary", diary);
    Game_Save(true);
    const std::string code = exportSlot(Game_GetSaveSlotIndex()).value();
    // A code the server does not know fails, and so does one with a further form field attached.
    // Lower case and trailing blanks are forgiven.
    EXPECT_FALSE(importSlot(5, "ABCDEFGHJK"));
    EXPECT_FALSE(importSlot(5, code + "&name=" + code));
    EXPECT_TRUE(importSlot(5, strings::toLower(code) + " \n"));
    // Compared inside EXPECT_TRUE so that a failure does not print a hundred thousand characters
    // twice.
    EXPECT_TRUE(Game_GetFlag("diary", 5) == Json(diary));

    EXPECT_FALSE(signUp({{"name", "Ann & Bo"}, {"email", "a+b@example.org"}}).isError);
    EXPECT_THAT(server.signups(), testing::ElementsAre(Json{{"name", "Ann & Bo"}, {"email", "a+b@example.org"}}));
    EXPECT_EQ(signUp({}), (SignupResult{true, 400, "The form is empty."}));

    EXPECT_TRUE(Network_CheckForConnection());
    server.stop();
    EXPECT_FALSE(Network_CheckForConnection());
    EXPECT_EQ(await<OptionalText>([&](auto onDone) { Network_DownloadSaveData(code, onDone); }), std::nullopt);
    // With the server gone there is no status or text to report, just the error.
    EXPECT_EQ(signUp({{"name", "Ann"}}), SignupResult{.isError = true});

    // Destroying the manager takes its address away, so the listener must stay uncalled.
    manager<managers::Signup>().destroy();
    bool isAnswered = false;
    Signup_Submit({{"name", "Cy"}}, [&](const SignupResult&) { isAnswered = true; });
    pilot->wait(500);
    EXPECT_FALSE(isAnswered) << "without an address nothing is sent";
}

TEST_F(Online, StrayCharactersAroundADownloadedSaveAreSkipped) {
    const FakeSite site([](const auto&, httplib::Response& reply) {
        // A byte order mark, quotes and a line break surround the encoded save. The part in braces
        // names the branch, so the flag is read back simply as "kept".
        reply.body = "\xEF\xBB\xBF\"" + strings::encodeBase64(R"({"{default}kept":"whole"})") + "\"\n";
    });
    startWith(site.port());
    EXPECT_TRUE(importSlot(2, "ABCDEFGHJK"));
    EXPECT_EQ(Game_GetFlag("kept", 2), Json("whole"));
}

TEST_F(Online, ErrorStatusesAndGarbageAreFailuresAndChangeNoSlot) {
    // Some replies pair an error status with a usable body, to show that the status decides: the
    // 503 holds a save that would turn "kept" into "lost". Others pair a 200 with a body of no
    // use.
    const std::vector<std::pair<int, std::string>> replies{
        {500, ""},
        {500, R"({"isError":false})"},
        {404, "ABCDEFGHJK"},
        {503, strings::encodeBase64(R"({"{default}kept":"lost"})")},
        {200, "<html><body>Sign in to this network</body></html>"},
        {200, "[]"},
        {200, ""},
    };
    // Atomic because the site answers on a thread of its own while the loop advances it. It and
    // the replies are declared before the site, so they outlive the handler that refers to them.
    std::atomic<std::size_t> current = 0;
    const FakeSite site(
        [&](const auto&, httplib::Response& reply) { std::tie(reply.status, reply.body) = replies[current]; });
    startWith(site.port());
    const int slot = Game_GetSaveSlotIndex();
    Game_SetFlag("kept", true);
    Game_Save(true);
    for (; current < replies.size(); ++current) {
        SCOPED_TRACE(current);
        EXPECT_EQ(exportSlot(slot), std::nullopt);
        EXPECT_FALSE(importSlot(slot, "ABCDEFGHJK"));
        EXPECT_EQ(Game_GetFlag("kept", slot), Json(true));
        // The sign-up reports the status it was given, even 200, and no text from the body.
        EXPECT_EQ(signUp({{"name", "Ann"}}), (SignupResult{true, replies[current].first, ""}));
    }
}

} // namespace
} // namespace adventure::test
