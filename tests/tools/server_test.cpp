#include "platform/base/strings.hpp"
#include "support/environment.hpp"
#include "support/save_server.hpp"

#include <httplib.h>

#include <future>
#include <random>

namespace platform::test {
namespace {

constexpr auto form = "application/x-www-form-urlencoded";

std::string saveOf(const std::string& note) {
    return strings::encodeBase64(Json{{"note", note}}.dump());
}

class Server : public testing::Test {
protected:
    httplib::Client client() const {
        httplib::Client client("127.0.0.1", server.port());
        client.set_url_encode(false);
        client.set_read_timeout(std::chrono::minutes(1));
        return client;
    }

    httplib::Response post(const std::string& path, const std::string& body) const {
        return client().Post(path, body, form).value();
    }

    httplib::Response download(const std::string& code) const {
        return client().Get("/download.php?name=" + code).value();
    }

    SaveServer server;
};

TEST_F(Server, GivesEachSaveBackUnchangedUnderItsOwnCodeAlsoAfterARestart) {
    std::map<std::string, std::future<std::string>> codes;
    for (int i = 0; i < 4; ++i) {
        // These letters become "+" and "/", which must not be read as a form's.
        const std::string save = saveOf(std::string(200'000 * i, '>') + "???");
        codes[save] = std::async(std::launch::async, [=, this] { return post("/upload.php", save).body; });
    }
    for (const auto& [save, code] : codes)
        code.wait();
    EXPECT_EQ(server.stop(), 0);
    server.start();
    for (auto& [save, pending] : codes) {
        const std::string code = pending.get();
        EXPECT_THAT(code, testing::MatchesRegex("[2-9A-HJ-NP-Z]{10}"));
        EXPECT_TRUE(download(code).body == save);
        EXPECT_TRUE(download(strings::toLower(code)).body == save);
    }
}

/// Many clients at once, and a server that dies under them. SERVER_SEED and SERVER_KILLS make for other, longer runs.
class CrowdedServer : public Server {
protected:
    CrowdedServer() { std::signal(SIGPIPE, SIG_IGN); }

    /// Any request may go unanswered, but no answer may be wrong.
    void transfer(const std::string& name) {
        for (int turn = 0; turn < 3 && !isKilled; ++turn) {
            const std::string save = saveOf(name + std::string(1 + turn * 3000, '>'));
            const auto code = client().Post("/upload.php", save, form);
            if (!code)
                return;
            ASSERT_EQ(code->status, 200);
            record(code->body, save);
            if (const auto copy = client().Get("/download.php?name=" + code->body)) {
                EXPECT_TRUE(copy->body == save) << code->body;
            }
        }
    }

    void record(const std::string& code, const std::string& save) {
        const std::scoped_lock lock(mutex);
        EXPECT_TRUE(saves.emplace(code, save).second) << code << " was given twice";
        if (--codesUntilKill == 0) {
            isKilled = true;
            server.stop(SIGKILL);
        }
    }

    std::mutex mutex;
    std::map<std::string, std::string> saves;
    int codesUntilKill = 0;
    std::atomic<bool> isKilled = false;
};

TEST_F(CrowdedServer, EveryCodeGivenOutReturnsItsOwnSaveThoughTheServerIsKilled) {
    constexpr int clients = 64;
    const int seed = fromEnvironment("SERVER_SEED", 1);
    const int kills = fromEnvironment("SERVER_KILLS", 3);
    SCOPED_TRACE(fmt::format("SERVER_SEED={}", seed));
    std::mt19937 dice(seed);
    for (int round = 0; round < kills; ++round) {
        codesUntilKill = 1 + static_cast<int>(dice() % clients);
        std::vector<std::jthread> crowd;
        for (int number = 0; number < clients; ++number)
            crowd.emplace_back([=, this] { transfer(fmt::format("{} in round {}", number, round)); });
        crowd.clear();
        ASSERT_TRUE(isKilled.exchange(false));
        server.start();
    }
    for (const auto& [code, save] : saves)
        ASSERT_TRUE(download(code).body == save) << code;
    fmt::print("{} kills, {} codes\n", kills, saves.size());
}

TEST_F(Server, RefusesWhatIsNotASaveOrACodeAndKeepsServing) {
    const std::vector<std::pair<std::string, int>> uploads{
        {"", 400},
        {"not Base64!", 400},
        {strings::encodeBase64("[1]"), 400},
        {strings::encodeBase64("{\"cut\":"), 400},
        {strings::encodeBase64("{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}"), 400},
        {saveOf(std::string(800'000, 'x')), 413},
    };
    for (const auto& [body, status] : uploads)
        EXPECT_EQ(post("/upload.php", body).status, status) << body.substr(0, 20);
    const std::string large = saveOf(std::string(787'000, 'x'));
    auto compressing = client();
    compressing.set_compress(true);
    EXPECT_EQ(compressing.Post("/upload.php", large, form)->status, 413);
    EXPECT_FALSE(std::filesystem::exists(server.data.path / "saves"));

    const std::string code = post("/upload.php", saveOf("kept")).body;
    files::writeAt(server.data.path / "PRIVATE", "private");
    for (const std::string& name :
         {std::string(), std::string("../PRIVATE"), std::string("%2Fetc%2Fpasswd"), "../saves/" + code, code + "%00"})
        EXPECT_EQ(download(name).status, 400) << name;
    EXPECT_EQ(download("ABCDEFGHJK").status, 404);
    for (const std::string& path : {"/saves/" + code, std::string("/upload.php"), std::string("/")})
        EXPECT_EQ(client().Get(path)->status, 404) << path;
    EXPECT_EQ(download(code).body, saveOf("kept"));
}

TEST_F(Server, GivesNoCodeForASaveThatItCouldNotStore) {
    files::writeAt(server.data.path / "saves", "a file where the folder should be");
    EXPECT_EQ(post("/upload.php", saveOf("lost")).status, 500);
}

TEST_F(Server, KeepsASignUpAndRefusesAnEmptyOne) {
    EXPECT_EQ(Json::parse(post("/signup/signup.php", "email=a%40b%2Eorg&name=Ann+%26+Bo").body),
              (Json{{"isError", false}, {"errorCode", 0}, {"errorMessage", ""}}));
    const auto empty = post("/signup/signup.php", "");
    EXPECT_EQ(empty.status, 400);
    EXPECT_EQ(Json::parse(empty.body)["isError"], true);
    EXPECT_EQ(server.signups(), std::vector<Json>(1, Json{{"email", "a@b.org"}, {"name", "Ann & Bo"}}));
}

TEST_F(Server, DoesNotStartOnATakenPortOrWithAnUnknownOption) {
    for (const std::string& options : {fmt::format("--port {}", server.port()), std::string("--colour")}) {
        const auto command = fmt::format("timeout 20 '{}/hollowmere-server' --data '{}' {}",
                                         programDirectory().string(), server.data.path.string(), options);
        EXPECT_THAT(WEXITSTATUS(std::system(command.c_str())), testing::Not(testing::AnyOf(0, 124))) << options;
    }
}

} // namespace
} // namespace platform::test
