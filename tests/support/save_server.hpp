#pragma once

#include "support/platform_test.hpp"

#include <csignal>

namespace platform::test {

/// The real server, running on a free loopback port for as long as this object lives.
class SaveServer {
public:
    SaveServer() { start(); }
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
    int process_ = 0;
    int port_ = 0;
};

/// Runs frames until the condition holds; false when it has not after many seconds of real time.
bool runUntil(Pilot& pilot, const std::function<bool()>& condition);

} // namespace platform::test
