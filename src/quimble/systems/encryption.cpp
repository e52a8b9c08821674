/*
 * Enciphers JSON data to Base64 text and back, looking the cipher up by suite name on each call.
 */
#include "quimble/systems/encryption.hpp"

#include "platform/base/strings.hpp"
#include "platform/crypto/cipher.hpp"

namespace quimble {

using namespace platform;

std::optional<std::string> Encryption::encrypt(const Json& data, std::string_view key) const {
    const auto cipher = Cipher::find(suite_);
    if (!cipher)
        return std::nullopt;
    // A text goes in without JSON quotes. Since decrypt returns plain text, a caller that
    // enciphered a record must parse it again.
    return strings::encodeBase64(cipher->encrypt(data.is_string() ? data.get<std::string>() : json::dump(data), key));
}

std::optional<std::string> Encryption::decrypt(std::string_view text, std::string_view key) const {
    const auto cipher = Cipher::find(suite_);
    const auto sealed = strings::decodeBase64(text);
    return cipher && sealed ? cipher->decrypt(*sealed, key) : std::nullopt;
}

} // namespace quimble
