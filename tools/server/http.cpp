/*
 * Answers HTTP requests with libmicrohttpd and leaves what to say to two callbacks. For one
 * request handle() is called several times: the first call screens the head and sets up an
 * Exchange, the next ones gather the body in it, and the last sends the refusal or the answer of
 * `respond`. forget() frees the Exchange when the request ends. The daemon's threads share one
 * Handlers object, which must outlive them.
 */
#include "http.hpp"

#include <arpa/inet.h>
#include <microhttpd.h>

#include <algorithm>
#include <charconv>
#include <thread>
#include <utility>

namespace server {

// The daemon keeps a bare pointer to this as the argument for handle(), so it sits on the heap,
// where its address does not change.
struct HttpServer::Handlers {
    std::function<std::optional<Answer>(const Head&)> screen;
    std::function<Answer(const Request&)> respond;
    MHD_Daemon* daemon = nullptr;
};

namespace {

/// A request whose body is on its way.
struct Exchange {
    Head head;
    std::optional<Answer> refusal;
    std::string body;
    bool isTooLarge = false;
};

std::string header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

std::optional<std::uint64_t> contentLength(MHD_Connection* connection) {
    const std::string text = header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    std::uint64_t length = 0;
    // The number must take up the whole text: "12" gives 12, while "12a", "-1" and a number past
    // 64 bits give nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() ? std::optional(length)
                                                                                     : std::nullopt;
}

std::optional<std::string> queryName(MHD_Connection* connection) {
    const char* value = nullptr;
    std::size_t size = 0;
    // The variant with a size keeps zero bytes inside the name, where a plain C string would end.
    if (MHD_lookup_connection_value_n(connection, MHD_GET_ARGUMENT_KIND, "name", 4, &value, &size) != MHD_YES)
        return std::nullopt;
    return std::string(value ? value : "", size);
}

std::string clientOf(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    const sockaddr* address = info ? info->client_addr : nullptr;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address && address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text.data(), text.size());
        return text.data();
    }
    if (address && address->sa_family == AF_INET6) {
        in6_addr network = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        // An IPv4 client on an IPv6 socket shows up this way, with its address in the last four
        // bytes. Without this case all such clients would share one network, as their first 64
        // bits are zero.
        if (IN6_IS_ADDR_V4MAPPED(&network)) {
            inet_ntop(AF_INET, &network.s6_addr[12], text.data(), text.size());
            return text.data();
        }
        std::fill(std::begin(network.s6_addr) + 8, std::end(network.s6_addr), 0);
        inet_ntop(AF_INET6, &network, text.data(), text.size());
        return std::string(text.data()) + "/64";
    }
    return "unknown";
}

// The text is copied because the answer may be a temporary that is gone before the response is
// sent.
MHD_Result send(MHD_Connection* connection, const Answer& answer) {
    MHD_Response* response = MHD_create_response_from_buffer(answer.text.size(), const_cast<char*>(answer.text.data()),
                                                             MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.type.c_str());
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
    MHD_destroy_response(response);
    return queued;
}

/// Called first with the head, then with each piece of the body, then once more when the body is whole.
MHD_Result handle(void* given, MHD_Connection* connection, const char* url, const char* method, const char*,
                  const char* upload, std::size_t* size, void** state) {
    const auto& handlers = *static_cast<HttpServer::Handlers*>(given);
    if (!*state) {
        Head head{method, url, contentLength(connection), header(connection, MHD_HTTP_HEADER_CONTENT_TYPE),
                  header(connection, MHD_HTTP_HEADER_CONTENT_ENCODING)};
        // A missing length compares as less than any number, so a refusal for such a head waits
        // until the body has come.
        auto refusal = handlers.screen(head);
        // Queued now, it goes out instead of "100 Continue" and the body is never read. A client that sends its whole
        // body before it reads would miss the answer, so a body that is taken is read first.
        if (refusal && head.length > largestBody)
            return send(connection, *refusal);
        *state = new Exchange{std::move(head), std::move(refusal)};
        return MHD_YES;
    }
    auto& exchange = *static_cast<Exchange*>(*state);
    if (*size > 0) {
        // A body in chunks shows its size only as it comes.
        exchange.isTooLarge = exchange.isTooLarge || exchange.body.size() + *size > largestBody;
        // Past the limit or after a refusal the bytes are dropped but still reported as taken: a
        // size left above zero would have the daemon offer them again.
        if (!exchange.isTooLarge && !exchange.refusal)
            exchange.body.append(upload, *size);
        *size = 0;
        return MHD_YES;
    }
    if (exchange.refusal)
        return send(connection, *exchange.refusal);
    if (exchange.isTooLarge)
        return send(connection, {413, "The body is too large."});
    return send(connection, handlers.respond({std::move(exchange.head), queryName(connection), std::move(exchange.body),
                                              clientOf(connection)}));
}

// The state is still null when the head was refused at once; deleting null does nothing.
void forget(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(std::exchange(*state, nullptr));
}

} // namespace

HttpServer::HttpServer(int listener, const ConnectionLimits& limits,
                       std::function<std::optional<Answer>(const Head&)> screen,
                       std::function<Answer(const Request&)> respond)
    : handlers_(std::make_unique<Handlers>(Handlers{std::move(screen), std::move(respond)})) {
    // Writing a save waits for the disk, so a few threads keep the others moving meanwhile.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2U, 8U);
    // The options pass through C varargs, which do not convert to the expected type, so each value
    // must already have the one the library reads; hence the cast of the timeout. With a pool,
    // `screen` and `respond` may run on several threads at once.
    handlers_->daemon = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD, 0, nullptr, nullptr, &handle, handlers_.get(), MHD_OPTION_LISTEN_SOCKET,
        listener, MHD_OPTION_THREAD_POOL_SIZE, threads, MHD_OPTION_CONNECTION_LIMIT, limits.total,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits.perClient, MHD_OPTION_CONNECTION_TIMEOUT,
        static_cast<unsigned>(limits.idle.count()), MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.headerMemory,
        MHD_OPTION_NOTIFY_COMPLETED, &forget, nullptr, MHD_OPTION_END);
}

// The daemon stops before handlers_ is destroyed, since its threads use the object until then.
HttpServer::~HttpServer() {
    if (handlers_->daemon)
        MHD_stop_daemon(handlers_->daemon);
}

bool HttpServer::isRunning() const {
    return handlers_->daemon != nullptr;
}

} // namespace server
