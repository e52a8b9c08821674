#include "platform/net/network.hpp"

#include <fmt/format.h>

namespace platform::network {

std::string encodeUrl(std::string_view text) {
    std::string encoded;
    char previous = 0;
    for (const char c : text) {
        if (c == '\n' && previous != '\r')
            encoded += "%0D";
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        previous = c;
    }
    return encoded;
}

std::string encodeForm(const std::map<std::string, std::string>& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(encodeUrl(name) + '=' + encodeUrl(value));
    return fmt::to_string(fmt::join(pairs, "&"));
}

} // namespace platform::network
