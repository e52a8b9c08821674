/*
 * Posts the form's fields and turns the server's reply into a SignupResult for the listener.
 */
#include "adventure/managers/signup/core.hpp"

#include "platform/base/log.hpp"
#include "platform/net/network.hpp"

namespace adventure::managers {
namespace {

SignupResult readReply(const network::Response& reply) {
    if (reply.isError)
        return {};
    const Json record = json::parse(reply.body).value_or(Json());
    // A body that is not JSON or has no isError counts as an error with the HTTP status as its
    // code; so does isError false with a status such as 500.
    const auto isError = json::get<bool>(record, "isError");
    // Success takes both a good status and the server's word.
    if (!isError || (!*isError && !reply.succeeded()))
        return {true, reply.status, ""};
    return {*isError, json::get<int>(record, "errorCode"), json::get<std::string>(record, "errorMessage")};
}

} // namespace

void Signup::submit(const SignupFields& fields, SignupListener onDone) {
    if (server.empty())
        return logError("Signup Error: No URL set on creation.");
    // The path is appended as it stands, so server has to end in a slash.
    const network::Request request{.url = server + "signup/signup.php",
                                   .method = network::Method::Post,
                                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                   .body = network::encodeForm(fields)};
    scope_.keep(network::request(request, [onDone = std::move(onDone)](const network::Response& reply) {
        if (onDone)
            onDone(readReply(reply));
    }));
}

} // namespace adventure::managers
