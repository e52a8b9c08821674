/*
 * Tests the save server from outside, over real loopback connections, and its hourly tally
 * directly. The fixture owns or borrows a SaveServer, and requests go out through HTTP clients
 * bound to a chosen loopback address, since the limits count by address. Raw sockets send what a
 * proper client would not, such as half a header. Later fixtures start the server with tight
 * limits, or kill it under load and check that no code handed out has lost its save.
 */
#include "platform/base/strings.hpp"
#include "server/tally.hpp"
#include "support/environment.hpp"
#include "support/save_server.hpp"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <future>
#include <random>

namespace platform::test {
namespace {

// Under this type a "+" in the body would normally mean a space. Sign-ups are read that way, but a
// save must be taken byte for byte.
constexpr auto form = "application/x-www-form-urlencoded";
// A body of exactly this size is still judged by its content; one byte more is refused for its
// size.
constexpr std::size_t largestBody = 1 << 20;

std::string saveOf(const std::string& note) {
    // The JSON around the note adds 11 bytes, so n plain letters become 4 * ceil((n + 11) / 3)
    // characters: 700 letters make 948.
    return strings::encodeBase64(Json{{"note", note}}.dump());
}

/// A client that says exactly what it is told, from any loopback address.
class Socket {
public:
    Socket(const char* from, int port) : number_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // The one address structure serves twice: first as the source with port 0, so the system
        // picks a free port, then as the server's address.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, from, &address.sin_addr);
        bind(number_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        const timeval wait{.tv_sec = 5, .tv_usec = 0};
        // The timeout ends `receive` when a server keeps the connection open without saying more.
        setsockopt(number_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        connect(number_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(number_); }

    // The server may have closed already; the flag turns the signal that would end the test
    // program into an ignored error.
    void send(std::string_view bytes) const { ::send(number_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What comes before the server closes or falls silent for five seconds.
    std::string receive() const {
        std::string all;
        std::array<char, 4096> buffer{};
        for (ssize_t count = 0; (count = recv(number_, buffer.data(), buffer.size(), 0)) > 0;)
            all.append(buffer.data(), static_cast<std::size_t>(count));
        return all;
    }

private:
    int number_;
};

class Server : public testing::Test {
protected:
    /// A refused body may be cut off under a client that is still sending it.
    explicit Server(SaveServer* given = nullptr) : server(given ? *given : own_.emplace()) {
        std::signal(SIGPIPE, SIG_IGN);
    }

    httplib::Client client(const char* from = "127.0.0.1") const {
        httplib::Client client("127.0.0.1", server.port());
        client.set_interface(from);
        // Paths go out as written. Otherwise the escapes in the tests of bad codes could be
        // encoded a second time.
        client.set_url_encode(false);
        client.set_read_timeout(std::chrono::minutes(1));
        return client;
    }

    httplib::Response post(const std::string& path, const std::string& body, const char* from = "127.0.0.1") const {
        return client(from).Post(path, body, form).value();
    }

    httplib::Response download(const std::string& code, const char* from = "127.0.0.1") const {
        return client(from).Get("/download.php?name=" + code).value();
    }

private:
    // Must be declared before `server`, whose initialiser fills it; members are initialised in the
    // order of declaration.
    std::optional<SaveServer> own_;

protected:
    SaveServer& server;
};

TEST(Tally, ForgetsWhatIsAnHourOld) {
    using namespace std::chrono_literals;
    // The limit is two an hour, and times are passed in, so nothing waits. At 59 minutes the
    // counts at 0 and 30 both stand; at 61 the first has lapsed. The count at 61 fills the limit
    // again until the one at 30 lapses after 90.
    server::Tally tally(2);
    const auto start = server::Tally::Clock::now();
    tally.count("a", start);
    tally.count("a", start + 30min);
    EXPECT_FALSE(tally.allows("a", start + 59min));
    EXPECT_TRUE(tally.allows("b", start + 59min));
    EXPECT_TRUE(tally.allows("a", start + 61min));
    tally.count("a", start + 61min);
    EXPECT_FALSE(tally.allows("a", start + 89min));
    EXPECT_TRUE(tally.allows("a", start + 91min));
}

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
    /// Any request may go unanswered, but no answer may be wrong.
    void transfer(const std::string& name) {
        for (int turn = 0; turn < 3 && !isKilled; ++turn) {
            // Name and turn make each save unique, so a code that returns another client's save is
            // noticed. The notes grow by 3,000 letters a turn.
            const std::string save = saveOf(name + std::string(1 + turn * 3000, '>'));
            const auto code = client().Post("/upload.php", save, form);
            // No answer means the server died under the request, which is allowed; the client then
            // gives up.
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
        // The map keeps codes from earlier rounds, so a code repeated after a restart is caught
        // too.
        EXPECT_TRUE(saves.emplace(code, save).second) << code << " was given twice";
        // The lock makes one thread alone see the count reach zero. It goes negative afterwards,
        // so the server is killed once a round.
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
        // Between 1 and 64. Until the kill each of the 64 clients gets at least one code, so the
        // count is sure to reach zero.
        codesUntilKill = 1 + static_cast<int>(dice() % clients);
        std::vector<std::jthread> crowd;
        for (int number = 0; number < clients; ++number)
            crowd.emplace_back([=, this] { transfer(fmt::format("{} in round {}", number, round)); });
        // Destroying the jthreads joins them, so no client still runs when the server restarts and
        // the next count is set.
        crowd.clear();
        ASSERT_TRUE(isKilled.exchange(false));
        server.start();
    }
    // Saves from all rounds are fetched, including those that lived through several kills.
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
        {std::string(largestBody, 'A'), 400},
    };
    for (const auto& [body, status] : uploads)
        EXPECT_EQ(post("/upload.php", body).status, status) << body.substr(0, 20);
    // Encodes to 1,049,348 characters, 772 over the limit, though it compresses to very little. A
    // compressed body is refused as such, with 415.
    const std::string large = saveOf(std::string(787'000, 'x'));
    auto compressing = client();
    compressing.set_compress(true);
    EXPECT_EQ(compressing.Post("/upload.php", large, form)->status, 415);
    // None of the refused uploads may have created even the folder for saves.
    EXPECT_FALSE(std::filesystem::exists(server.data.path / "saves"));

    const std::string code = post("/upload.php", saveOf("kept")).body;
    files::writeAt(server.data.path / "PRIVATE", "private");
    // In turn: no code, a path upwards, an escaped slash, a path to a real save, and a real code
    // with a null byte after it.
    for (const std::string& name :
         {std::string(), std::string("../PRIVATE"), std::string("%2Fetc%2Fpasswd"), "../saves/" + code, code + "%00"})
        EXPECT_EQ(download(name).status, 400) << name;
    // Well formed but not given out, so it is not found rather than malformed.
    EXPECT_EQ(download("ABCDEFGHJK").status, 404);
    for (const std::string& path : {"/saves/" + code, std::string("/upload.php"), std::string("/")})
        EXPECT_EQ(client().Get(path)->status, 404) << path;
    EXPECT_EQ(download(code).body, saveOf("kept"));
}

TEST_F(Server, AnswersOthersWhileSlowClientsHoldTheirConnections) {
    // The first 30 characters end inside the word "Host", so clients that get just those are still
    // in their headers.
    const std::string head = "POST /upload.php HTTP/1.1\r\nHost: a\r\nContent-Length: 1000\r\n";
    std::vector<std::unique_ptr<Socket>> slow;
    for (int number = 0; number < 60; ++number) {
        slow.push_back(std::make_unique<Socket>("127.0.0.2", server.port()));
        // Half stop inside their headers, half with a body shorter than they announced.
        slow.back()->send(number % 2 ? head.substr(0, 30) : head + "\r\n" + std::string(100, 'x'));
    }
    // Declared after the sockets, so it is stopped and joined before they close. It sends "t" and
    // ":" by turns, which lengthens the header line without ending it and keeps those connections
    // from falling silent.
    const std::jthread trickle([&](const std::stop_token& stop) {
        for (int second = 0; second < 60 && !stop.stop_requested(); ++second) {
            for (std::size_t number = 1; number < slow.size(); number += 2)
                slow[number]->send(head.substr(30 + second % 2, 1));
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    // Gives the server time to take up the slow connections before the quick client is measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto quick = client();
    quick.set_connection_timeout(std::chrono::seconds(3));
    quick.set_read_timeout(std::chrono::seconds(3));

    auto started = std::chrono::steady_clock::now();
    const auto code = quick.Post("/upload.php", saveOf("quick"), form);
    const auto uploaded = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(code);
    EXPECT_EQ(code->status, 200);
    started = std::chrono::steady_clock::now();
    const auto save = quick.Get("/download.php?name=" + code->body);
    const auto downloaded = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(save);
    EXPECT_EQ(save->body, saveOf("quick"));
    EXPECT_LT(uploaded, std::chrono::seconds(1));
    EXPECT_LT(downloaded, std::chrono::seconds(1));
}

TEST_F(Server, RefusesABodyAnnouncedTooLargeBeforeItIsSent) {
    for (const char* expect : {"", "Expect: 100-continue\r\n"}) {
        const Socket socket("127.0.0.1", server.port());
        // The body is not sent, so the answer must rest on the announced length. With the Expect
        // header the first reply must be the 413, not a 100 that invites the body.
        socket.send(fmt::format("POST /upload.php HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n{}\r\n", largestBody + 1,
                                expect));
        EXPECT_THAT(socket.receive(), testing::StartsWith("HTTP/1.1 413")) << expect;
    }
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
    // The stored fields are decoded: %40 is "@", "+" a space and %26 "&". One entry shows that the
    // empty sign-up left nothing.
    EXPECT_EQ(server.signups(), std::vector<Json>(1, Json{{"email", "a@b.org"}, {"name", "Ann & Bo"}}));
}

TEST_F(Server, DoesNotStartOnATakenPortOrFolderOrWithABadOption) {
    const TemporaryDirectory other;
    const std::pair<std::string, const char*> cases[] = {
        {fmt::format("--port {} --data '{}'", server.port(), other.path.string()), "cannot listen"},
        {fmt::format("--port 0 --data '{}'", server.data.path.string()), "in use"},
        {"--port 0 --data ''", "--data"},
        {fmt::format("--data '{}' --colour", other.path.string()), "--colour"},
    };
    for (const auto& [options, complaint] : cases) {
        // A server that starts after all would run until timeout ends it with 124, so both 0 and
        // 124 count as failure.
        const auto command = fmt::format("timeout 20 '{}/hollowmere-server' {} 2>'{}/log'", programDirectory().string(),
                                         options, other.path.string());
        EXPECT_THAT(WEXITSTATUS(std::system(command.c_str())), testing::Not(testing::AnyOf(0, 124))) << options;
        EXPECT_THAT(files::readAt(other.path / "log"), testing::Optional(testing::HasSubstr(complaint))) << options;
    }
    EXPECT_EQ(download("ABCDEFGHJK").status, 404) << "the first server serves on";
}

class BoundedServer : public Server {
protected:
    // The base is built before `bounded`, so the Server constructor may bind this reference but
    // must not use the server behind it.
    BoundedServer() : Server(&bounded) {}

    SaveServer bounded{{"--uploads-per-hour", "3", "--failed-downloads-per-hour", "2"}};
};

TEST_F(BoundedServer, OneAddressThatUploadsOrGuessesTooMuchIsToldToWaitAndNoOtherIs) {
    const std::string code = post("/upload.php", saveOf("first"), "127.0.0.2").body;
    for (int upload = 0; upload < 2; ++upload)
        EXPECT_EQ(post("/upload.php", saveOf("mine")).status, 200);
    // Sign-ups draw on the same allowance as uploads: two uploads and this one make three, so the
    // next of either kind gets 429. The other address has used one of its own three and goes on.
    EXPECT_EQ(post("/signup/signup.php", "email=a%40b.org").status, 200);
    EXPECT_EQ(post("/upload.php", saveOf("one too many")).status, 429);
    EXPECT_EQ(Json::parse(post("/signup/signup.php", "email=a%40b.org").body)["errorCode"], 429);
    EXPECT_EQ(post("/upload.php", saveOf("another's"), "127.0.0.2").status, 200);

    // Two failures use up the allowance. After that even a right code gets 429 from this address,
    // so a guesser cannot tell a hit from a miss.
    for (const char* guess : {"ABCDEFGHJK", "not a code"})
        EXPECT_NE(download(guess).status, 200);
    EXPECT_EQ(download(code).status, 429) << "a guess that hits must not show";
    EXPECT_EQ(download(code, "127.0.0.2").body, saveOf("first"));
}

class FullServer : public Server {
protected:
    FullServer() : Server(&full) {}

    SaveServer full{{"--store-size", "4KB", "--keep-days", "30"}};
};

TEST_F(FullServer, KeepsEveryCodeItGaveOutAndRefusesMoreUntilSavesExpire) {
    namespace fs = std::filesystem;
    const std::string save = saveOf(std::string(700, 'x'));
    std::vector<std::string> codes;
    // The bound of ten ends the loop even if the server does not enforce its size.
    for (httplib::Response answer; codes.size() < 10 && (answer = post("/upload.php", save)).status == 200;)
        codes.push_back(answer.body);
    // Each save takes 948 bytes, so 4096 / 948 gives four. The 304 bytes left are too few for a
    // fifth save or for the sign-up of 1,005 bytes.
    ASSERT_EQ(codes.size(), 4096 / save.size());
    EXPECT_EQ(post("/upload.php", save).status, 507);
    const std::string signUp = "name=" + std::string(1000, 'n');
    EXPECT_EQ(Json::parse(post("/signup/signup.php", signUp).body)["errorCode"], 507);
    for (const std::string& code : codes)
        EXPECT_EQ(download(code).body, save) << code;

    // A kill during a write leaves its draft, and saves grow old.
    files::writeAt(server.data.path / "saves/.ABCDEFGHJK.a1b2c3.part", save);
    const auto monthAgo = fs::file_time_type::clock::now() - std::chrono::days(31);
    // Backdating the save to 31 days puts it past the 30 that are kept, without waiting.
    fs::last_write_time(server.data.path / "saves" / codes.front(), monthAgo);
    server.stop();
    server.start();
    EXPECT_EQ(download(codes.front()).status, 404);
    EXPECT_EQ(download(codes.back()).body, save);
    EXPECT_FALSE(fs::exists(server.data.path / "saves/.ABCDEFGHJK.a1b2c3.part"));
    // The expired save and the removed draft no longer count, so there is room for exactly one
    // more.
    EXPECT_EQ(post("/upload.php", save).status, 200);
    EXPECT_EQ(post("/upload.php", save).status, 507);
}

} // namespace
} // namespace platform::test
