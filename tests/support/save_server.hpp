#pragma once

#include "support/platform_test.hpp"

#include <csignal>

namespace platform::test {

/// The real server, running on a free loopback port for as long as this object lives.
class SaveServer {
public:
    /// Unless told otherwise, one client may do as much as any test asks of it.
    explicit SaveServer(std::vector<std::string> options = {"--uploads-per-hour", "100000",
                                                            "--failed-downloads-per-hour", "100000",
                                                            "--connections-per-address", "1000"})
        : options_(std::move(options)) {
        start();
    }
    SaveServer(const SaveServer&) = delete;
    SaveServer& operator=(const SaveServer&) = delete;
    ~SaveServer() { stop(); }

    /// After a stop it comes back on the same port, with the same data.
    void start();
    /// Gives the server's exit status.
    int stop(int signal = SIGTERM);

    int port() const { return port_; }
    /// The base address, which ends in a slash.
    std::string url() const { return fmt::format("http://127.0.0.1:{}/", port_); }
    /// The fields of every sign-up that has been stored.
    std::vector<Json> signups() const;

    const TemporaryDirectory data;

private:
    const std::vector<std::string> options_;
    int process_ = 0;
    int port_ = 0;
};

/// Runs frames until the condition holds; false when it has not after many seconds of real time.
bool runUntil(Pilot& pilot, const std::function<bool()>& condition);

} // namespace platform::test
