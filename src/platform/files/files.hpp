#pragma once

#include "platform/base/current.hpp"
#include "platform/base/json.hpp"

#include <filesystem>

namespace platform {

enum class BaseDir { Resources, Documents, Temporary, Caches, PhotoLibrary };

/// A file or folder: a relative path, which may not leave its base directory.
struct FilePath {
    std::string name;
    BaseDir base = BaseDir::Resources;

    auto operator<=>(const FilePath&) const = default;
};

/// Where the base directories are.
struct Directories {
    /// Searched in order, so that what the build stages joins what the source tree holds.
    std::vector<std::filesystem::path> resources;
    std::filesystem::path documents;
    std::filesystem::path temporary;
    std::filesystem::path caches;
    std::filesystem::path photoLibrary;

    /// The user's usual folders, or, given `data`, folders in it. An empty `resources` is the game's own.
    static Directories locate(const std::filesystem::path& data, const std::filesystem::path& resources);
};

/// The base directories of this run.
struct FileSystem : Current<FileSystem> {
    explicit FileSystem(Directories located) : directories(std::move(located)) {}

    const Directories directories;
};

/// The folder that holds the running program.
std::filesystem::path programDirectory();

/// Keeps any other program that takes the same lock off a folder for as long as it lives, so that two copies never
/// write one folder's files at once. The lock is the system's, and goes with the process however it ends.
class FolderLock {
public:
    /// Makes the folder when it is missing, and waits for nobody.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)), failure_(std::move(other.failure_)) {}
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    bool isHeld() const { return descriptor_ >= 0; }
    /// One line on why the lock is not held.
    const std::string& failure() const { return failure_; }

private:
    int descriptor_ = -1;
    std::string failure_;
};

namespace files {

/// The file's place on disk, whether or not it exists; nothing when the path leaves its base directory.
std::optional<std::filesystem::path> resolve(const FilePath& file);

bool exists(const FilePath& file);
bool isDirectory(const FilePath& file);
/// The names in a folder, sorted.
std::vector<std::string> list(const FilePath& folder);

std::optional<std::string> read(const FilePath& file);
/// Nothing for a missing file; a malformed one is also named in the log.
std::optional<Json> readJson(const FilePath& file);

// What follows refuses the resource directory, and logs a failure and returns false.

/// Writes whole or not at all, making the folders on the way.
bool write(const FilePath& file, std::string_view contents);
bool writeJson(const FilePath& file, const Json& value);
bool makeDirectory(const FilePath& folder);
/// Removes a file, or a folder with all it holds. Something that is not there counts as removed.
bool remove(const FilePath& file);
/// Moves a file aside under a free name that ends in ".damaged".
bool setAsideDamaged(const FilePath& file);
/// Sets the attribute by which backup tools pass over a file, where the file system has attributes.
void excludeFromBackup(const FilePath& file);
void includeInBackup(const FilePath& file);
std::optional<bool> isBackedUp(const FilePath& file);

/// The same reading and writing for a place outside the base directories.
std::optional<std::string> readAt(const std::filesystem::path& path);
bool writeAt(const std::filesystem::path& path, std::string_view contents);

/// Removes the drafts that writes cut short left in a folder and below it. Only call it while holding the folder.
void removeDrafts(const std::filesystem::path& folder);

} // namespace files
} // namespace platform
