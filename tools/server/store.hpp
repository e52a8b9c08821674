#pragma once

#include "platform/base/json.hpp"

#include <filesystem>
#include <mutex>

namespace server {

/// Keeps each save and each sign-up as a file under a random code. It may be used from several threads.
class Store {
public:
    explicit Store(std::filesystem::path directory) : directory_(std::move(directory)) {}

    /// A code as it is stored, from one typed in either case; nothing for any other text.
    static std::optional<std::string> parseCode(std::string_view typed);

    /// The new code, once the file is whole on disk; nothing when it could not be written.
    std::optional<std::string> addSave(std::string_view text);
    std::optional<std::string> findSave(const std::string& code);
    bool addSignup(const platform::Json& fields);

private:
    std::optional<std::string> add(const std::filesystem::path& folder, std::string_view contents);

    const std::filesystem::path directory_;
    std::mutex mutex_;
};

} // namespace server
