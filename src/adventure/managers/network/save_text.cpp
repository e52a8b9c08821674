/*
 * Drops the characters outside the Base64 alphabet, such as line breaks, before decoding what is
 * left.
 */
#include "adventure/managers/network/save_text.hpp"

#include "platform/base/strings.hpp"

namespace adventure {

OptionalText decodeSaveText(std::string_view reply) {
    std::string text(reply);
    std::erase_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '+' && c != '/' && c != '='; });
    return strings::decodeBase64(text);
}

} // namespace adventure
