#pragma once

#include "platform/base/json.hpp"

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>

namespace server {

/// How much the store holds, and for how long.
struct StoreLimits {
    std::uintmax_t size = std::uintmax_t{1} << 30;
    /// A save older than this is removed; sign-ups are kept.
    std::chrono::hours keep = std::chrono::days(30);
};

/// Keeps each save and each sign-up as a file under a random code. It may be used from several threads.
class Store {
public:
    enum class Outcome { Stored, Full, Failed };
    struct Added {
        Outcome outcome;
        /// Given out once the file is whole on disk.
        std::string code;
    };

    /// Removes what a write cut short and what has expired. Only one program may use the directory at a time.
    Store(std::filesystem::path directory, const StoreLimits& limits);

    /// A code as it is stored, from one typed in either case; nothing for any other text.
    static std::optional<std::string> parseCode(std::string_view typed);

    /// A full store refuses, rather than drop a save whose code was given out.
    Added addSave(std::string_view text);
    std::optional<std::string> findSave(const std::string& code) const;
    Outcome addSignup(const platform::Json& fields);

    /// Removes the saves that have expired, and counts what the rest hold.
    void sweep();

private:
    Added add(const std::filesystem::path& folder, std::string_view contents);

    const std::filesystem::path directory_;
    const StoreLimits limits_;
    std::mutex mutex_;
    /// What the files hold, counting those on their way.
    std::uintmax_t held_ = 0;
    /// The size of each file being written, under its code, which no other write may draw and no sweep may count.
    std::map<std::string, std::uintmax_t> pending_;
};

} // namespace server
