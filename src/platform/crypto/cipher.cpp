/*
 * Seals text under a pass phrase and opens it again with OpenSSL. Encrypting draws a salt and an
 * IV, derives two keys, enciphers, and appends a MAC over everything before it. Decrypting cuts
 * the parts off by their sizes, derives the same keys from the stored salt, and checks the MAC
 * before it deciphers. Input that does not match gives nothing, while a failing library call
 * throws.
 */
#include "platform/crypto/cipher.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

// A sealed text is: salt, IV, the enciphered text (with its tag where the suite has one), and an HMAC over all that.
namespace platform {
namespace {

constexpr std::size_t saltSize = 16;
// The size of an HMAC-SHA256 result, used for its key as well.
constexpr std::size_t macSize = 32;
constexpr int tagSize = 16;
// The count is not stored in the sealed text, so changing it makes existing texts unreadable.
constexpr int keyRounds = 100'000;

using Suite = std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)>;
enum class Direction { Decrypt, Encrypt };

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("the cryptography library failed");
}

// Holds null when the library does not know the name.
Suite fetch(const std::string& name) {
    return {EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr), EVP_CIPHER_free};
}

struct Keys {
    std::string cipher;
    std::string mac;
};

Keys deriveKeys(std::string_view phrase, std::string_view salt, const Suite& suite) {
    // One derivation feeds both keys. For a 32-byte cipher key it makes 64 bytes: the first 32 for
    // the MAC, the others for the cipher.
    std::string derived(macSize + EVP_CIPHER_get_key_length(suite.get()), '\0');
    require(PKCS5_PBKDF2_HMAC(phrase.data(), std::ssize(phrase), bytes(salt), std::ssize(salt), keyRounds, EVP_sha512(),
                              std::ssize(derived), writable(derived)));
    return {derived.substr(macSize), derived.substr(0, macSize)};
}

/// Covers the suite's name too, so that another suite cannot turn the text into garbage.
std::string authenticate(const Suite& suite, const Keys& keys, std::string_view text) {
    // Uses the library's own name for the suite, so the caller's spelling of it does not matter.
    const std::string message = EVP_CIPHER_get0_name(suite.get()) + (' ' + std::string(text));
    std::string mac(macSize, '\0');
    require(HMAC(EVP_sha256(), keys.mac.data(), macSize, bytes(message), message.size(), writable(mac), nullptr));
    return mac;
}

// Runs the cipher in either direction. The text is taken by value because decrypting cuts the tag
// off its end.
std::string transform(const Suite& suite, const Keys& keys, std::string_view iv, std::string text,
                      Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    const bool hasTag = EVP_CIPHER_get_flags(suite.get()) & EVP_CIPH_FLAG_AEAD_CIPHER;
    require(context && EVP_CipherInit_ex2(context, suite.get(), bytes(keys.cipher), bytes(iv), encrypts, nullptr));
    // The expected tag must be set before the final step, which checks it, and must not be
    // deciphered as text.
    if (hasTag && !encrypts) {
        require(std::ssize(text) >= tagSize &&
                EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, tagSize, &text[text.size() - tagSize]));
        text.resize(text.size() - tagSize);
    }
    // Padding can add up to a block, so 20 bytes become 32 in a suite with 16-byte blocks, and a
    // tag may follow. The real length is set at the end.
    std::string result(text.size() + EVP_MAX_BLOCK_LENGTH + tagSize, '\0');
    int body = 0;
    int tail = 0;
    require(EVP_CipherUpdate(context, writable(result), &body, bytes(text), std::ssize(text)) &&
            EVP_CipherFinal_ex(context, writable(result) + body, &tail));
    if (hasTag && encrypts) {
        // The tag exists only once the final step has run.
        require(EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, tagSize, &result[body + tail]));
        tail += tagSize;
    }
    result.resize(body + tail);
    return result;
}

/// Takes an IV and a text of any length.
bool isSuitable(const EVP_CIPHER* suite) {
    if (EVP_CIPHER_get_flags(suite) & (EVP_CIPH_FLAG_CTS | EVP_CIPH_FLAG_TLS1_1_MULTIBLOCK))
        return false;
    // Modes not listed are refused. ECB, for one, takes no IV, and XTS needs at least one whole
    // block.
    switch (EVP_CIPHER_get_mode(suite)) {
    case EVP_CIPH_CBC_MODE:
    case EVP_CIPH_CFB_MODE:
    case EVP_CIPH_OFB_MODE:
    case EVP_CIPH_CTR_MODE:
    case EVP_CIPH_GCM_MODE:
    case EVP_CIPH_STREAM_CIPHER: return EVP_CIPHER_get_iv_length(suite) > 0;
    default: return false;
    }
}

} // namespace

std::optional<Cipher> Cipher::find(const std::string& suite) {
    const Suite found = fetch(suite);
    // The constructor is private, so a Cipher begins with a name that passed this test. encrypt
    // and decrypt rely on that when they fetch the suite again.
    return found && isSuitable(found.get()) ? std::optional(Cipher(suite)) : std::nullopt;
}

std::string Cipher::encrypt(std::string_view plain, std::string_view key) const {
    const Suite suite = fetch(suite_);
    const std::string salt = secureRandomBytes(saltSize);
    const std::string iv = secureRandomBytes(EVP_CIPHER_get_iv_length(suite.get()));
    const Keys keys = deriveKeys(key, salt, suite);
    // decrypt depends on this order. With aes-256-cbc, 20 bytes of text give 16 + 16 + 32 + 32 =
    // 96.
    const std::string sealed = salt + iv + transform(suite, keys, iv, std::string(plain), Direction::Encrypt);
    return sealed + authenticate(suite, keys, sealed);
}

std::optional<std::string> Cipher::decrypt(std::string_view sealed, std::string_view key) const {
    const Suite suite = fetch(suite_);
    const std::size_t ivSize = EVP_CIPHER_get_iv_length(suite.get());
    // The cuts below need at least these bytes; a shorter text would make them run past its start.
    if (sealed.size() < saltSize + ivSize + macSize)
        return std::nullopt;
    const std::string_view mac = sealed.substr(sealed.size() - macSize);
    sealed.remove_suffix(macSize);
    const Keys keys = deriveKeys(key, sealed.substr(0, saltSize), suite);
    // CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not
    // tell how much of a MAC matched.
    if (CRYPTO_memcmp(authenticate(suite, keys, sealed).data(), mac.data(), macSize) != 0)
        return std::nullopt;
    return transform(suite, keys, sealed.substr(saltSize, ivSize), std::string(sealed.substr(saltSize + ivSize)),
                     Direction::Decrypt);
}

std::string secureRandomBytes(std::size_t count) {
    std::string random(count, '\0');
    // RAND_bytes can also return -1, which would count as true without the comparison.
    require(RAND_bytes(writable(random), std::ssize(random)) == 1);
    return random;
}

} // namespace platform
