#pragma once

#include <fmt/core.h>
#include <httplib.h>

namespace platform::test {

/// A web server on a free loopback port that answers every request as a test says, on threads of its own.
class FakeSite {
public:
    explicit FakeSite(const httplib::Server::Handler& handler) {
        http_.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running())
            std::this_thread::yield();
    }

    ~FakeSite() {
        http_.stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string url() const { return fmt::format("http://127.0.0.1:{}/", port_); }

private:
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace platform::test
