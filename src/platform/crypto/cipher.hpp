#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Authenticated encryption under a pass phrase. Each result carries its own fresh salt and IV.
class Cipher {
public:
    /// By a name such as "aes-256-cbc"; nothing for a suite that is unknown or unsuitable.
    static std::optional<Cipher> find(const std::string& suite);

    /// Raw bytes.
    std::string encrypt(std::string_view plain, std::string_view key) const;
    /// Nothing for the wrong key or suite, and for bytes that were changed.
    std::optional<std::string> decrypt(std::string_view sealed, std::string_view key) const;

private:
    explicit Cipher(std::string suite) : suite_(std::move(suite)) {}

    std::string suite_;
};

/// Bytes that nobody can predict, whatever the run's seed.
std::string secureRandomBytes(std::size_t count);

} // namespace platform
