#include "routes.hpp"

#include "platform/base/strings.hpp"
#include "store.hpp"

#include <httplib.h>

namespace server {
namespace {

using namespace platform;
using httplib::ContentReader;
using httplib::Request;

constexpr std::size_t largestBody = 1 << 20;

enum Status { Ok = 200, BadRequest = 400, NotFound = 404, TooLarge = 413, ServerError = 500 };

/// A status with its text: what was asked for, or the reason for a refusal.
struct Answer {
    Status status;
    std::string text;
};

/// Reads the body itself, since the library would refuse a form of more than a few kilobytes.
Answer readBody(const Request& request, const ContentReader& reader) {
    if (request.is_multipart_form_data())
        return {BadRequest, "The body must be a plain form."};
    std::string body;
    // A body in chunks, or a compressed one, shows its size only as it comes.
    const bool isWhole =
        reader([&](const char* bytes, std::size_t count) { return body.append(bytes, count).size() <= largestBody; });
    if (body.size() > largestBody || request.get_header_value<std::uint64_t>("Content-Length") > largestBody)
        return {TooLarge, "The body is too large."};
    return isWhole ? Answer{Ok, std::move(body)} : Answer{BadRequest, "The body is incomplete."};
}

Answer upload(Store& store, const std::string& text) {
    const auto save = json::parse(strings::decodeBase64(text).value_or(""));
    if (!save || !save->is_object())
        return {BadRequest, "This is not a save."};
    const auto code = store.addSave(text);
    return code ? Answer{Ok, *code} : Answer{ServerError, "The save could not be stored."};
}

Answer download(Store& store, const std::string& typed) {
    const auto code = Store::parseCode(typed);
    if (!code)
        return {BadRequest, "This is not a code."};
    const auto text = store.findSave(*code);
    return text ? Answer{Ok, *text} : Answer{NotFound, "No save has this code."};
}

Answer signUp(Store& store, const std::string& form) {
    httplib::Params pairs;
    httplib::detail::parse_query_text(form, pairs);
    Json fields = Json::object();
    for (const auto& [name, value] : pairs) {
        if (!strings::trim(value).empty())
            fields[name] = value;
    }
    if (fields.empty())
        return {BadRequest, "The form is empty."};
    return store.addSignup(fields) ? Answer{Ok} : Answer{ServerError, "The sign-up could not be stored."};
}

void sendText(httplib::Response& response, const Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.text, "text/plain");
}

void sendRecord(httplib::Response& response, const Answer& answer) {
    const bool isError = answer.status != Ok;
    const Json record{{"isError", isError}, {"errorCode", isError ? answer.status : 0}, {"errorMessage", answer.text}};
    response.status = answer.status;
    response.set_content(json::dump(record), "application/json");
}

} // namespace

void addRoutes(httplib::Server& http, Store& store) {
    http.set_payload_max_length(largestBody);
    // What is left of a refused body must not be read as the next request.
    http.set_keep_alive_max_count(1);

    http.Post(R"(/upload\.php)", [&](const Request& request, httplib::Response& response, const ContentReader& reader) {
        const Answer body = readBody(request, reader);
        sendText(response, body.status == Ok ? upload(store, body.text) : body);
    });
    http.Get(R"(/download\.php)", [&](const Request& request, httplib::Response& response) {
        sendText(response, download(store, request.get_param_value("name")));
    });
    http.Post(R"(/signup/signup\.php)",
              [&](const Request& request, httplib::Response& response, const ContentReader& reader) {
                  const Answer body = readBody(request, reader);
                  sendRecord(response, body.status == Ok ? signUp(store, body.text) : body);
              });
    // Anything else is turned away before its body is read.
    http.set_pre_routing_handler([](const Request& request, httplib::Response& response) {
        const bool isPost = request.path == "/upload.php" || request.path == "/signup/signup.php";
        if (request.method == (isPost ? "POST" : "GET"))
            return httplib::Server::HandlerResponse::Unhandled;
        sendText(response, {NotFound, "There is nothing here."});
        return httplib::Server::HandlerResponse::Handled;
    });
}

} // namespace server
