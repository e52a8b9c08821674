#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace server {

/// No body is taken above this.
constexpr std::size_t largestBody = 1 << 20;

/// A request as far as its headers.
struct Head {
    std::string method;
    std::string path;
    std::optional<std::uint64_t> length;
    std::string contentType;
    std::string contentEncoding;
};

/// A whole request.
struct Request {
    Head head;
    /// The query's "name", which may hold any byte.
    std::optional<std::string> name;
    std::string body;
    /// Who asked: an IPv4 address whole, an IPv6 one by its network (its first 64 bits), since one client holds many.
    std::string client;
};

struct Answer {
    int status = 200;
    std::string text;
    std::string type = "text/plain";
};

/// What one client and all of them may hold.
struct ConnectionLimits {
    unsigned perClient = 32;
    unsigned total = 1000;
    /// A connection that sends nothing for this long is closed.
    std::chrono::seconds idle{10};
    /// For the headers of one request and what is read ahead of them.
    std::size_t headerMemory = 32 << 10;
};

/// Answers requests on a socket that is already listening, on a few threads that each wait on many connections, so
/// that clients that send slowly or not at all hold no thread.
class HttpServer {
public:
    /// `screen` may refuse a request from its head alone; `respond` answers a whole one.
    HttpServer(int listener, const ConnectionLimits& limits, std::function<std::optional<Answer>(const Head&)> screen,
               std::function<Answer(const Request&)> respond);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    /// Lets the answers under way finish.
    ~HttpServer();

    bool isRunning() const;

    struct Handlers;

private:
    std::unique_ptr<Handlers> handlers_;
};

} // namespace server
