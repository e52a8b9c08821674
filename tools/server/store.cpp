/*
 * Keeps saves and sign-ups as files named by random codes, under one byte limit shared by both.
 * Adding reserves the size under the lock, writes the file without it, then settles the
 * reservation under the lock again. The sweep rebuilds the total from the disk plus the
 * reservations, so it can run while writes are under way.
 */
#include "store.hpp"

#include "platform/base/strings.hpp"
#include "platform/crypto/cipher.hpp"
#include "platform/files/files.hpp"

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace platform;

/// Five bits a letter, and none of 0, O, 1 and I, which are taken for each other.
constexpr std::string_view alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::size_t codeLength = 10;
static_assert(alphabet.size() == 32, "bytes must map onto the letters evenly");

std::string drawCode() {
    std::string code = secureRandomBytes(codeLength);
    // Eight byte values lead to each letter: 200 % 32 is 8, which gives A.
    for (char& letter : code)
        letter = alphabet[static_cast<unsigned char>(letter) % alphabet.size()];
    return code;
}

} // namespace

Store::Store(fs::path directory, const StoreLimits& limits) : directory_(std::move(directory)), limits_(limits) {
    files::removeDrafts(directory_);
    sweep();
}

std::optional<std::string> Store::parseCode(std::string_view typed) {
    std::string code = strings::toUpper(typed);
    // This also keeps separators and dots out of the name, which findSave joins to a path without
    // a check of its own.
    if (code.size() != codeLength || code.find_first_not_of(alphabet) != std::string::npos)
        return std::nullopt;
    return code;
}

Store::Added Store::addSave(std::string_view text) {
    return add(directory_ / "saves", text);
}

std::optional<std::string> Store::findSave(const std::string& code) const {
    return files::readAt(directory_ / "saves" / code);
}

Store::Outcome Store::addSignup(const Json& fields) {
    return add(directory_ / "signups", json::dump(fields)).outcome;
}

void Store::sweep() {
    const auto oldest = fs::file_time_type::clock::now() - limits_.keep;
    const std::scoped_lock lock(mutex_);
    std::uintmax_t held = 0;
    for (const char* folder : {"saves", "signups"}) {
        const bool expires = folder == std::string_view("saves");
        std::error_code error;
        for (fs::directory_iterator entry(directory_ / folder, error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string name = entry->path().filename();
            std::error_code unreadable;
            if (name.starts_with('.') || pending_.contains(name) || !entry->is_regular_file(unreadable))
                continue;
            // A failed read of the time returns the earliest time, which would pass as expired, so
            // the error check keeps such a file.
            if (expires && entry->last_write_time(unreadable) < oldest && !unreadable)
                fs::remove(entry->path(), unreadable);
            else if (const auto size = entry->file_size(unreadable); !unreadable)
                held += size;
        }
    }
    for (const auto& [code, size] : pending_)
        held += size;
    held_ = held;
}

Store::Added Store::add(const fs::path& folder, std::string_view contents) {
    std::string code;
    {
        const std::scoped_lock lock(mutex_);
        if (held_ + contents.size() > limits_.size)
            return {Outcome::Full};
        code = drawCode();
        for (std::error_code unreadable; pending_.contains(code) || fs::exists(folder / code, unreadable);)
            code = drawCode();
        // Reserved before the lock is released, so two writes cannot claim the same room: with a
        // limit of 100 and 90 held, one write of 8 makes 98 and a second is refused.
        pending_.emplace(code, contents.size());
        held_ += contents.size();
    }
    // Written outside the lock, so that one write's wait for the disk holds up no other.
    const bool isWritten = files::writeAt(folder / code, contents);
    const std::scoped_lock lock(mutex_);
    pending_.erase(code);
    // A failed write gives its share back, which is still in the total after a sweep, since that
    // counted it as pending.
    if (!isWritten)
        held_ -= contents.size();
    return isWritten ? Added{Outcome::Stored, code} : Added{Outcome::Failed};
}

} // namespace server
