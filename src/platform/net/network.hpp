#pragma once

#include "platform/base/task.hpp"

#include <map>
#include <string>
#include <string_view>

namespace platform::network {

enum class Method { Get, Post };

struct Request {
    /// An http or https address.
    std::string url;
    Method method = Method::Get;
    std::map<std::string, std::string> headers;
    std::string body;
    /// For the whole exchange, in real time.
    double timeout = 15'000;
    std::size_t maxReplySize = 4 << 20;
};

struct Response {
    /// No whole reply arrived. A reply with an error status is not an error in this sense.
    bool isError = false;
    int status = 0;
    std::string body;

    bool succeeded() const { return !isError && status >= 200 && status < 300; }
};

using ResponseListener = std::function<void(const Response&)>;

/// The listener is called once, at the start of a later frame, unless the task is cancelled.
Task request(Request request, ResponseListener listener);

/// Whether a TCP connection can be made. Blocks for at most the time-out.
bool canConnect(const std::string& host, int port, double timeout = 1000);

/// Form encoding: a line break becomes CR LF, a space "+", and any byte but a letter or a digit "%XX".
std::string encodeUrl(std::string_view text);
/// Encoded "name=value" pairs joined by "&".
std::string encodeForm(const std::map<std::string, std::string>& fields);

} // namespace platform::network
