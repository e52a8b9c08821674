#pragma once

#include "quimble/service.hpp"

namespace quimble {

/// Enciphers texts under a key that each call brings. An unknown suite, a wrong key or damaged text gives nothing.
class Encryption : public Service {
public:
    Encryption() : Service("encryption") {}

    void setCipherSuite(std::string suite) { suite_ = std::move(suite); }
    const std::string& getCipherSuite() const { return suite_; }

    /// Base64 text. Anything but a text is enciphered as its JSON.
    std::optional<std::string> encrypt(const Json& data, std::string_view key) const;
    std::optional<std::string> decrypt(std::string_view text, std::string_view key) const;

private:
    std::string suite_ = "aes-256-cbc";
};

} // namespace quimble
