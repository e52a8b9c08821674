#include "store.hpp"

#include "platform/base/strings.hpp"
#include "platform/crypto/cipher.hpp"
#include "platform/files/files.hpp"

namespace server {
namespace {

using namespace platform;

/// Five bits a letter, and none of 0, O, 1 and I, which are taken for each other.
constexpr std::string_view alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::size_t codeLength = 10;
static_assert(alphabet.size() == 32, "bytes must map onto the letters evenly");

std::string drawCode() {
    std::string code = secureRandomBytes(codeLength);
    for (char& letter : code)
        letter = alphabet[static_cast<unsigned char>(letter) % alphabet.size()];
    return code;
}

} // namespace

std::optional<std::string> Store::parseCode(std::string_view typed) {
    std::string code = strings::toUpper(typed);
    if (code.size() != codeLength || code.find_first_not_of(alphabet) != std::string::npos)
        return std::nullopt;
    return code;
}

std::optional<std::string> Store::addSave(std::string_view text) {
    return add(directory_ / "saves", text);
}

std::optional<std::string> Store::findSave(const std::string& code) {
    const std::scoped_lock lock(mutex_);
    return files::readAt(directory_ / "saves" / code);
}

bool Store::addSignup(const Json& fields) {
    return add(directory_ / "signups", json::dump(fields)).has_value();
}

std::optional<std::string> Store::add(const std::filesystem::path& folder, std::string_view contents) {
    const std::scoped_lock lock(mutex_);
    std::string code = drawCode();
    for (std::error_code unreadable; std::filesystem::exists(folder / code, unreadable);)
        code = drawCode();
    return files::writeAt(folder / code, contents) ? std::optional(code) : std::nullopt;
}

} // namespace server
