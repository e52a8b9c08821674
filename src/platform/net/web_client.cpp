/*
 * Carries HTTP requests on a curl multi handle that is driven from the frame loop. Sending wraps a
 * request in a Transfer and puts it on a list. At each PollEvent, `poll` drops ended transfers,
 * lets curl work through `perform`, which stores results, and then tells the listeners. Results
 * and listeners are kept apart so that a listener runs after curl's messages have been read.
 * `canConnect` stands outside this path: it uses a handle of its own and blocks its caller.
 */
#include "platform/net/web_client.hpp"

#include "platform/base/log.hpp"
#include "platform/time/clock.hpp"

#include <curl/curl.h>

#include <chrono>

namespace platform::network {
namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// curl copies the URL, so the string need not outlive the call. The timeout is in milliseconds and
// is kept at 1 or more, because curl takes 0 as no limit: 0.3 rounds to 0 and becomes 1.
Easy makeEasy(const std::string& url, double timeout) {
    Easy easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy)
        throw std::bad_alloc();
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    // With another scheme, such as file:, the transfer fails instead of reading it.
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, std::max(std::lround(timeout), 1L));
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name look-up that hangs.
    curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
    return easy;
}

} // namespace

/// One request and as much of its reply as has come.
class WebClient::Transfer : public TaskState {
public:
    // Adding the handle at the end merely registers it; nothing is sent before the next `perform`.
    // Up to five redirects are followed. A POST stays a POST after a 301 or 302, and a request
    // that did not start at http: is not led away from https.
    Transfer(CURLM* multi, Request request, ResponseListener listener)
        : multi_(multi), request_(std::move(request)), listener_(std::move(listener)) {
        // curl copies the text of a header, so the formatted temporary may go at once. The list
        // itself is not copied and has to last as long as the transfer.
        for (const auto& [name, value] : request_.headers)
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        set(CURLOPT_HTTPHEADER, headers_);
        // curl reads the body in place, so it must stay unchanged in `request_` until the transfer
        // is over. The explicit size lets a body contain zero bytes.
        if (request_.method == Method::Post) {
            set(CURLOPT_POSTFIELDS, request_.body.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        }
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
        set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("http:") ? "http,https" : "https");
        set(CURLOPT_WRITEFUNCTION, receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        curl_multi_add_handle(multi_, easy_.get());
    }

    // curl holds `this` as the target of `receive` and as the private pointer, so a Transfer must
    // stay at its address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The handle leaves the multi handle before `easy_` is destroyed with the members, and the
    // headers are freed once curl no longer works with them.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_.get());
        curl_slist_free_all(headers_);
    }

    void finish(CURLcode result) { result_ = result; }

    void reportIfFinished() {
        // The exchange comes last, so a transfer that is unfinished or paused is not marked as
        // ended and gets another chance in a later poll. One that had ended before gets no report.
        if (!result_ || paused || std::exchange(ended, true))
            return;
        // An HTTP error is still CURLE_OK here: a 404 reaches the listener as status 404 with its
        // body. If the transfer itself failed, the part of the reply that did arrive is not passed
        // on.
        Response response{.isError = true};
        if (*result_ == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
            response = {.status = static_cast<int>(status), .body = std::move(reply_)};
        } else {
            // The query is left out, since it may hold a secret.
            logWarning("the request to {} failed: {}", request_.url.substr(0, request_.url.find('?')),
                       curl_easy_strerror(*result_));
        }
        if (listener_)
            listener_(response);
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so the value must have the very type that
    // the option expects. Hence 1L and the casts at the calls.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    // Called by curl for each piece of the reply. A piece that would pass the limit ends the
    // transfer with an error: with a limit of 100 and 90 bytes held, 10 more are taken and 11 are
    // refused.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.reply_.size() + count > transfer.request_.maxReplySize)
            return CURL_WRITEFUNC_ERROR;
        transfer.reply_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    const Request request_;
    const ResponseListener listener_;
    // Must be declared after `request_`, since members are initialised in order and this reads the
    // URL and timeout from it.
    const Easy easy_ = makeEasy(request_.url, request_.timeout);
    curl_slist* headers_ = nullptr;
    std::string reply_;
    // Empty until curl reports the end of the transfer.
    std::optional<CURLcode> result_;
};

WebClient::WebClient(bool headless) : headless_(headless) {
    scope_.listen<PollEvent>([this](const PollEvent&) { poll(); });
}

// Members go in reverse order of declaration: first the scope with its subscription, then the list
// of transfers, then the multi handle, which a Transfer's destructor still needs.
WebClient::~WebClient() = default;

Task WebClient::send(Request request, ResponseListener listener) {
    // Made at the first request: setting up TLS would slow every start.
    if (!multi_)
        multi_ = {curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }};
    // The list and the returned Task refer to the same Transfer, so what is set on its state
    // through the one is seen by `poll` through the other.
    return Task(
        transfers_.emplace_back(std::make_shared<Transfer>(multi_.get(), std::move(request), std::move(listener))));
}

void WebClient::poll() {
    // This also covers the time before the first request, when `multi_` is still null.
    if (transfers_.empty())
        return;
    // Transfers reported in the last poll go here, as do those ended in another way. Doing it
    // before `perform` keeps curl from working on one whose last reference was in the list.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->ended; });
    // Headless frames follow each other at once, and would leave a peer no time to answer.
    using namespace std::chrono;
    // With a patience of 0 the loop calls `perform` once and does not wait. Headless, it goes on
    // in waits of up to 1 ms until everything is finished or 8 ms have passed.
    const auto patience = steady_clock::now() + milliseconds(headless_ ? 8 : 0);
    while (perform() && steady_clock::now() < patience)
        curl_multi_poll(multi_.get(), nullptr, 0, 1, nullptr);
    // A copy, since a listener may send requests.
    for (const auto& transfer : std::vector(transfers_))
        transfer->reportIfFinished();
}

bool WebClient::perform() {
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    int waiting = 0;
    // One call may finish several transfers, so the queue is read until it is empty. The private
    // pointer set in the constructor leads from curl's handle back to the Transfer.
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &waiting)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        reinterpret_cast<Transfer*>(transfer)->finish(message->data.result);
    }
    return running > 0;
}

Task request(Request request, ResponseListener listener) {
    return WebClient::get().send(std::move(request), std::move(listener));
}

bool canConnect(const std::string& host, int port, double timeout) {
    const bool isIPv6 = host.find(':') != std::string::npos;
    const Easy easy = makeEasy(fmt::format("http://{}:{}", isIPv6 ? "[" + host + "]" : host, port), timeout);
    curl_easy_setopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");
    return curl_easy_perform(easy.get()) == CURLE_OK;
}

} // namespace platform::network
