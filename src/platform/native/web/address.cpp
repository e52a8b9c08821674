#include "platform/native/web/address.hpp"

#include "platform/base/strings.hpp"
#include "platform/net/network.hpp"
#include "platform/time/clock.hpp"

#include <litehtml/url.h>

#include <charconv>

namespace platform {
namespace {

constexpr std::size_t largestReply = 16 << 20;

std::string fileNameOf(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    std::string name;
    for (std::size_t i = 0; i < url.size(); ++i) {
        unsigned char byte = url[i];
        if (byte == '%' && i + 2 < url.size()) {
            const char* digits = &url[i + 1];
            unsigned char decoded = 0;
            if (std::from_chars(digits, digits + 2, decoded, 16).ptr == digits + 2) {
                byte = decoded;
                i += 2;
            }
        }
        name += static_cast<char>(byte);
    }
    return name;
}

} // namespace

std::string WebAddress::scheme() const {
    const auto end = url.find_first_of(":/?#");
    return end != std::string::npos && url[end] == ':' ? strings::toLower(url.substr(0, end)) : "";
}

std::string WebAddress::fragment() const {
    const auto mark = url.find('#');
    return mark == std::string::npos ? "" : url.substr(mark + 1);
}

WebAddress WebAddress::resolve(const std::string& reference) const {
    if (WebAddress absolute{reference, base}; !absolute.scheme().empty())
        return absolute;
    if (reference.empty() || reference.starts_with('#'))
        return {url.substr(0, url.find('#')) + reference, base};
    if (isOnWeb()) {
        litehtml::url here(url);
        if (!here.has_path())
            here = {here.scheme(), here.authority(), "/", here.query(), ""};
        return {litehtml::resolve(here, litehtml::url(reference)).string(), base};
    }
    const auto folder = std::filesystem::path(url.substr(0, url.find_first_of("?#"))).parent_path();
    return {(folder / reference).relative_path().lexically_normal(), base};
}

Task WebAddress::fetch(std::function<void(std::optional<std::string>)> onDone) const {
    if (isOnWeb()) {
        return network::request({.url = strings::replaceAll(url, " ", "%20"), .maxReplySize = largestReply},
                                [onDone](const network::Response& reply) {
                                    onDone(reply.succeeded() ? std::optional(reply.body) : std::nullopt);
                                });
    }
    return timer::performWithDelay(0, [onDone, address = *this] {
        onDone(address.scheme().empty() ? files::read({fileNameOf(address.url), address.base}) : std::nullopt);
    });
}

} // namespace platform
