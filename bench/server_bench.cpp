/*
 * Measures how fast a server program takes in saves under a crowd of clients. Benchmarks are
 * registered during static initialisation, and each run starts its own server on a fresh data
 * directory and learns the port from the first line it prints. Threads then call `upload` against
 * that port and share one atomic count of accepted saves, from which the counters are worked out
 * once all threads have joined.
 */
#include "platform/base/json.hpp"
#include "platform/base/strings.hpp"
#include "running_program.hpp"
#include "support/platform_test.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdlib>

namespace {

constexpr int clients = 64;
// A client sends these one after another, so at most 64 uploads are open at a time.
constexpr int savesEach = 20;

/// One upload on a new connection, as the game makes it, from a loopback address of its own.
bool upload(const std::string& from, int port, const std::string& save) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    // Port 0 lets the system pick the local port, while the address decides which client the
    // server sees. The same structure is then refilled as the destination.
    bind(connection, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // Bounds each wait for data, so that a silent server ends the read loop instead of holding the
    // thread for good.
    const timeval wait{.tv_sec = 30, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const std::string request = fmt::format("POST /upload.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                            "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n"
                                            "Connection: close\r\n\r\n{}",
                                            save.size(), save);
    std::string answer;
    // MSG_NOSIGNAL keeps a connection closed by the server from killing the benchmark with
    // SIGPIPE. A failed connect or a partial send leaves the answer empty, which counts as
    // refused.
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        send(connection, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
        std::array<char, 4096> buffer{};
        // The request asks for the connection to be closed, so the end of the stream marks the end
        // of the answer.
        for (ssize_t count = 0; (count = recv(connection, buffer.data(), buffer.size(), 0)) > 0;)
            answer.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(connection);
    return answer.starts_with("HTTP/1.1 200");
}

/// Sixty-four clients, each from its own address, send twenty saves of 8 KB each, all at once.
void uploadsFromSixtyFourClients(benchmark::State& state, const std::string& program) {
    // Declared before the server, so it is destroyed after the server has been stopped and waited
    // for.
    const platform::test::TemporaryDirectory data;
    bench::RunningProgram server(program, {"--port", "0", "--data", data.path.string()});
    int port = 0;
    // `%*s` skips the host and only the port is stored. If the output closes without a line, the
    // empty text fails to match.
    if (std::sscanf(server.awaitLine().value_or("").c_str(), "listening on %*s port %d", &port) != 1) {
        state.SkipWithError("the server did not start");
        return;
    }
    // Base64 turns 3 bytes into 4 characters, so some 6,000 bytes of JSON become about 8,000.
    const std::string save = platform::strings::encodeBase64(platform::Json{{"flags", std::string(6000, 'x')}}.dump());
    for (auto _ : state) {
        std::atomic<int> stored = 0;
        const auto start = std::chrono::steady_clock::now();
        {
            // The end of this block joins every thread, so the clock is read and `stored` is final
            // only after the last upload.
            std::vector<std::jthread> crowd;
            for (int client = 0; client < clients; ++client) {
                crowd.emplace_back([&, client] {
                    for (int turn = 0; turn < savesEach; ++turn)
                        stored += upload(fmt::format("127.0.0.{}", client + 1), port, save) ? 1 : 0;
                });
            }
        }
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        // With 1,270 of the 1,280 uploads stored in 2 seconds, this gives 635 per second and 10
        // refused.
        state.counters["uploads_per_second"] = stored / seconds.count();
        state.counters["refused"] = clients * savesEach - stored;
    }
}

/// HOLLOWMERE_SERVER_BEFORE names another build of the server, which takes turns with this one.
const bool registered = [] {
    std::vector<std::pair<std::string, std::string>> servers;
    if (const char* before = std::getenv("HOLLOWMERE_SERVER_BEFORE"))
        servers.emplace_back("before", before);
    servers.emplace_back("thisBuild", "hollowmere-server");
    // Taking turns spreads slow changes in the machine's speed over both builds.
    for (int turn = 1; turn <= 3; ++turn) {
        for (const auto& [name, program] : servers) {
            // One iteration per run gives each measurement a new server. Real time is used because
            // the work happens in other threads and another process.
            benchmark::RegisterBenchmark(fmt::format("uploadsFromSixtyFourClients/{}/{}", name, turn).c_str(),
                                         uploadsFromSixtyFourClients, program)
                ->Iterations(1)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
