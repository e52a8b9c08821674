/*
 * Decides what each path answers. screen() sees only the head and turns away unknown paths and
 * unfit bodies; respond() then gets the whole request and hands it to upload(), download() or
 * signUp(), which check the client's allowance before they go to the store. Saves and sign-ups
 * draw on one allowance, failed downloads on another.
 */
#include "routes.hpp"

#include "platform/base/strings.hpp"
#include "store.hpp"

#include <charconv>

namespace server {
namespace {

using namespace platform;

enum Status {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    TooLarge = 413,
    Compressed = 415,
    TooMany = 429,
    ServerError = 500,
    Full = 507,
};

const std::string uploadPath = "/upload.php";
const std::string downloadPath = "/download.php";
const std::string signUpPath = "/signup/signup.php";

const Answer tooMany{TooMany, "Too many requests from this address; try again later."};

/// A sign-up is answered with a record, whatever happens.
Answer asRecord(const Answer& answer) {
    const bool isError = answer.status != Ok;
    const Json record{{"isError", isError}, {"errorCode", isError ? answer.status : 0}, {"errorMessage", answer.text}};
    return {answer.status, json::dump(record), "application/json"};
}

std::string decodeFormText(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned byte = 0;
        // "a%20b+c" becomes "a b c". A percent sign without two hex digits after it, as in "100%"
        // or "%4g", stays as it is.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(text.data() + at + 1, text.data() + at + 3, byte, 16).ptr == text.data() + at + 3) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

Answer storeAnswer(Store::Outcome outcome, std::string text) {
    switch (outcome) {
    case Store::Outcome::Stored: return {Ok, std::move(text)};
    case Store::Outcome::Full: return {Full, "The store is full; try again later."};
    case Store::Outcome::Failed: break;
    }
    return {ServerError, "It could not be stored."};
}

} // namespace

std::optional<Answer> Routes::screen(const Head& head) const {
    const bool isPost = head.path == uploadPath || head.path == signUpPath;
    if ((!isPost && head.path != downloadPath) || head.method != (isPost ? "POST" : "GET"))
        return Answer{NotFound, "There is nothing here."};
    std::optional<Answer> refusal;
    if (!isPost)
        return refusal;
    // The first check that applies decides. A missing length passes the last one; the HTTP server
    // then measures the body as it arrives.
    if (head.contentType.starts_with("multipart/"))
        refusal = {BadRequest, "The body must be a plain form."};
    else if (!head.contentEncoding.empty() && head.contentEncoding != "identity")
        refusal = {Compressed, "The body must not be compressed."};
    else if (head.length > largestBody)
        refusal = {TooLarge, "The body is too large."};
    return refusal && head.path == signUpPath ? asRecord(*refusal) : refusal;
}

Answer Routes::respond(const Request& request) {
    if (request.head.path == uploadPath)
        return upload(request);
    if (request.head.path == signUpPath)
        return asRecord(signUp(request));
    // screen() lets only the three known paths through, so what is left is a download.
    return download(request);
}

Answer Routes::upload(const Request& request) {
    if (!uploads_.allows(request.client))
        return tooMany;
    // Counted before the body is checked, so an upload that turns out not to be a save uses up the
    // allowance too.
    uploads_.count(request.client);
    const auto save = json::parse(strings::decodeBase64(request.body).value_or(""));
    if (!save || !save->is_object())
        return {BadRequest, "This is not a save."};
    // The save was decoded only to check that it is a JSON object; what goes to the store is the
    // base64 text as it came.
    const Store::Added added = store_.addSave(request.body);
    return storeAnswer(added.outcome, added.code);
}

Answer Routes::download(const Request& request) {
    // Past the allowance even a real code is refused, so that a guess learns nothing.
    if (!failedDownloads_.allows(request.client))
        return tooMany;
    // A malformed code skips the store but counts as failed, just like an unknown one; a download
    // that finds its save costs nothing.
    const auto code = Store::parseCode(request.name.value_or(""));
    const auto text = code ? store_.findSave(*code) : std::nullopt;
    if (!text)
        failedDownloads_.count(request.client);
    if (!code)
        return {BadRequest, "This is not a code."};
    return text ? Answer{Ok, *text} : Answer{NotFound, "No save has this code."};
}

Answer Routes::signUp(const Request& request) {
    if (!uploads_.allows(request.client))
        return tooMany;
    uploads_.count(request.client);
    Json fields = Json::object();
    // Split before decoding, so that an encoded "&" or "=" within a value does not cut it.
    // "a=1&b=&c" leaves just "a": blank values are dropped, and a pair without "=" has a blank
    // value. When a name comes twice, the last value that is not blank wins.
    for (const std::string& pair : strings::split(request.body, "&")) {
        const auto equals = std::min(pair.find('='), pair.size());
        const std::string value = decodeFormText(std::string_view(pair).substr(std::min(equals + 1, pair.size())));
        if (!strings::trim(value).empty())
            fields[decodeFormText(std::string_view(pair).substr(0, equals))] = value;
    }
    if (fields.empty())
        return {BadRequest, "The form is empty."};
    return storeAnswer(store_.addSignup(fields), "");
}

} // namespace server
