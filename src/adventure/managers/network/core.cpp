/*
 * Sends saves to the server and fetches them by code. Both directions go through transfer, which
 * takes a test for the reply and gives the listener the body only if the request succeeded and the
 * test passed.
 */
#include "adventure/managers/network/core.hpp"

#include "adventure/managers/network/save_text.hpp"
#include "platform/base/strings.hpp"

namespace adventure::managers {
namespace {

/// Something that a player could type, and so not a web page.
bool isCode(std::string_view reply) {
    constexpr std::size_t longest = 64;
    const std::string code = strings::trim(reply);
    return !code.empty() && code.size() <= longest && std::ranges::all_of(code, [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.';
    });
}

// A save must decode from Base64 to a JSON object; failed decoding gives an empty text, which does
// not parse.
bool isSave(std::string_view reply) {
    const auto save = json::parse(decodeSaveText(reply).value_or(""));
    return save && save->is_object();
}

} // namespace

bool Network::checkForConnection() const {
    return network::canConnect(settings.probeHost, settings.probePort);
}

void Network::uploadSaveData(const std::string& text, TransferListener onDone) {
    transfer({.url = settings.saveServer + "upload.php",
              .method = network::Method::Post,
              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
              .body = text},
             isCode, std::move(onDone));
}

void Network::downloadSaveData(const std::string& code, TransferListener onDone) {
    // Cuts blanks from the end only: in "ab12 " the last other character is at 3, so 4 characters
    // stay. A code of blanks alone gives npos, which wraps to 0 and leaves an empty name.
    const std::string name = code.substr(0, code.find_last_not_of(" \t\n\v\f\r") + 1);
    transfer({.url = settings.saveServer + "download.php?name=" + network::encodeUrl(name),
              .headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}}},
             isSave, std::move(onDone));
}

void Network::transfer(network::Request request, bool (*isExpected)(std::string_view), TransferListener onDone) {
    request.headers["Accept-Language"] = "en-US";
    scope_.keep(network::request(std::move(request), [=, onDone = std::move(onDone)](const network::Response& reply) {
        // The body is passed on as received: a save is still Base64, and a code keeps the blanks
        // that isCode ignored.
        if (onDone)
            onDone(reply.succeeded() && isExpected(reply.body) ? reply.body : OptionalText());
    }));
}

} // namespace adventure::managers
