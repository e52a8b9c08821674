/*
 * Turns relative names into places on disk and reads, lists, writes and removes what is there.
 * Named paths pass through `resolve`, which refuses those that climb out of their base, and
 * changes pass through `resolveWritable`, which refuses the resources too. A write fills and syncs
 * a draft beside its target and then renames it, so a reader finds the old contents or the new
 * ones. `FolderLock` belongs with `removeDrafts`: without the lock, the clean-up could delete a
 * draft that another copy is about to rename.
 */
#include "platform/files/files.hpp"

#include "platform/base/log.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace platform::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* backupAttribute = "user.xdg.robots.backup";
/// A write goes to a hidden draft ".NAME.XXXXXX.part" beside its file.
constexpr std::string_view draftEnding = ".part";

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// An open file that is closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    // A failed open leaves a negative number, which `write` and `sync` report as failure and the
    // destructor skips.
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    // A copy would close the same number twice, and by then it might belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0)
            ::close(number_);
    }

    bool write(std::string_view bytes) const {
        while (number_ >= 0 && !bytes.empty()) {
            const auto written = ::write(number_, bytes.data(), bytes.size());
            // The system may take only part of the bytes: if 4 of 10 are written, the loop goes on
            // with the other 6. An interrupted call returns -1, which the maximum below turns into
            // 0, so the same bytes are tried again.
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return number_ >= 0;
    }

    bool sync() const { return number_ >= 0 && ::fsync(number_) == 0; }

private:
    int number_;
};

// An absolute name would replace the base directory when joined to it, and system calls would cut
// a name at a NUL. Every ".." step is refused, even in "a/../b", while a name such as "..notes"
// passes.
bool staysInside(const std::string& name) {
    const fs::path path(name);
    return name.find('\0') == std::string::npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

fs::file_status statusOf(const std::optional<fs::path>& path) {
    std::error_code unreadable;
    // A default status counts as not existing, so a refused path and an unreadable one both answer
    // no without an exception.
    return path ? fs::status(*path, unreadable) : fs::file_status();
}

fs::path findResource(const std::vector<fs::path>& roots, const std::string& name) {
    const auto root = std::ranges::find_if(roots, [&](const fs::path& r) { return fs::exists(statusOf(r / name)); });
    // When no root has the file, the path in the first root is returned, and the caller meets an
    // ordinary missing file. The list of roots must not be empty.
    return (root == roots.end() ? roots.front() : *root) / name;
}

std::optional<fs::path> resolveWritable(const FilePath& file) {
    if (file.base != BaseDir::Resources)
        return resolve(file);
    logError("cannot change {}: the resources are read-only", file.name);
    return std::nullopt;
}

bool succeeded(std::error_code error, std::string_view verb, const fs::path& path) {
    if (error)
        logError("cannot {} {}: {}", verb, path.string(), error.message());
    return !error;
}

/// Writes a new draft, made under a name nobody could foresee, so that nothing planted in its place is written through.
std::error_code writeDraft(std::string& draft, std::string_view contents) {
    const int number = mkostemps(draft.data(), static_cast<int>(draftEnding.size()), O_CLOEXEC);
    if (number < 0) {
        const std::error_code error = lastError();
        // No draft was made, and the empty name tells `writeAt` that there is nothing to delete.
        draft.clear();
        return error;
    }
    const Descriptor file(number);
    // The result is built before `file` closes its descriptor, so `errno` still belongs to the
    // write or sync that failed. Syncing here, before the rename, keeps a crash from leaving the
    // final name on incomplete contents.
    return file.write(contents) && file.sync() ? std::error_code() : lastError();
}

bool isDraft(const fs::directory_entry& entry) {
    std::error_code unreadable;
    const std::string name = entry.path().filename();
    // Matches names such as ".save.json.a1B2c3.part". The status is that of the entry itself, so a
    // link with such a name is left alone.
    return name.starts_with('.') && name.ends_with(draftEnding) &&
           entry.symlink_status(unreadable).type() == fs::file_type::regular;
}

/// Another program's folder inside this one, such as the server's, has its own drafts under way.
bool isHeldByAnother(const fs::directory_entry& entry) {
    std::error_code unreadable;
    if (entry.symlink_status(unreadable).type() != fs::file_type::directory)
        return false;
    const int descriptor = ::open(entry.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A shared lock is refused without waiting while someone holds the exclusive lock of
    // `FolderLock`. If it is granted, closing the descriptor gives it up again. Such a lock held
    // by this process through another descriptor counts as well.
    const bool isHeld = descriptor >= 0 && ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (descriptor >= 0)
        ::close(descriptor);
    return isHeld;
}

} // namespace

std::optional<fs::path> resolve(const FilePath& file) {
    if (!staysInside(file.name)) {
        logWarning("refused the path {}: it leaves its directory", file.name);
        return std::nullopt;
    }
    const Directories& directories = FileSystem::get().directories;
    switch (file.base) {
    case BaseDir::Resources: return findResource(directories.resources, file.name);
    case BaseDir::Documents: return directories.documents / file.name;
    case BaseDir::Temporary: return directories.temporary / file.name;
    case BaseDir::Caches: return directories.caches / file.name;
    case BaseDir::PhotoLibrary: return directories.photoLibrary / file.name;
    }
    return std::nullopt;
}

bool exists(const FilePath& file) {
    return fs::exists(statusOf(resolve(file)));
}

bool isDirectory(const FilePath& file) {
    return fs::is_directory(statusOf(resolve(file)));
}

// A folder that is missing or refused gives an empty list, and an error on the way ends the list
// with the names found so far.
std::vector<std::string> list(const FilePath& folder) {
    std::vector<std::string> names;
    if (const auto path = resolve(folder)) {
        std::error_code error;
        for (fs::directory_iterator entry(*path, error), end; !error && entry != end; entry.increment(error)) {
            // Hidden names include what an interrupted write left behind.
            if (std::string name = entry->path().filename(); !name.starts_with('.'))
                names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> readAt(const fs::path& path) {
    constexpr std::uintmax_t absurdSize = 256 << 20;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    if (size > absurdSize) {
        logWarning("{} is too large to read", path.string());
        return std::nullopt;
    }
    std::string contents(size, '\0');
    // The read has to fill the whole buffer, so a file that shrank after its size was taken gives
    // nothing rather than contents padded with zeros.
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents)))
        return std::nullopt;
    return contents;
}

std::optional<std::string> read(const FilePath& file) {
    const auto path = resolve(file);
    return path ? readAt(*path) : std::nullopt;
}

std::optional<Json> readJson(const FilePath& file) {
    const auto text = read(file);
    if (!text)
        return std::nullopt;
    auto value = json::parse(*text);
    if (!value)
        logWarning("{} is not valid JSON", file.name);
    return value;
}

bool writeAt(const fs::path& path, std::string_view contents) {
    const fs::path folder = fs::absolute(path).parent_path();
    // The draft lies in the target's own folder because a rename cannot cross file systems.
    std::string draft = folder / fmt::format(".{}.XXXXXX{}", path.filename().string(), draftEnding);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error)
        error = writeDraft(draft, contents);
    // Replaces an existing file in one step; until then the old contents stay untouched.
    if (!error)
        fs::rename(draft, path, error);
    if (error && !draft.empty())
        ::unlink(draft.c_str());
    // The new name is an entry in the folder, so the folder needs a sync of its own for the rename
    // to reach the disk.
    if (!error)
        Descriptor(folder, O_RDONLY | O_DIRECTORY).sync(); // Either file is whole, so a failure here loses nothing.
    return succeeded(error, "write", path);
}

bool write(const FilePath& file, std::string_view contents) {
    const auto path = resolveWritable(file);
    return path && writeAt(*path, contents);
}

bool writeJson(const FilePath& file, const Json& value) {
    return write(file, json::dump(value));
}

bool makeDirectory(const FilePath& folder) {
    const auto path = resolveWritable(folder);
    std::error_code error;
    if (path)
        fs::create_directories(*path, error);
    return path && succeeded(error, "make", *path);
}

bool remove(const FilePath& file) {
    // Names made up only of dots and slashes, such as "" or "./", stand for the base directory
    // itself. They are refused here, since `remove_all` would empty it.
    const bool isBase = file.name.find_first_not_of("./") == std::string::npos;
    const auto path = isBase ? std::nullopt : resolveWritable(file);
    std::error_code error;
    if (path)
        fs::remove_all(*path, error);
    return path && succeeded(error, "remove", *path);
}

bool setAsideDamaged(const FilePath& file) {
    const auto path = resolveWritable(file);
    if (!path)
        return false;
    fs::path aside = path->string() + ".damaged";
    // A rename would overwrite an earlier damaged copy, so this looks for a free name:
    // "save.json.damaged", then "save.json.2.damaged", then "save.json.3.damaged".
    for (int number = 2; fs::exists(statusOf(aside)); ++number)
        aside = fmt::format("{}.{}.damaged", path->string(), number);
    std::error_code error;
    fs::rename(*path, aside, error);
    if (!error)
        logWarning("{} is damaged; kept it as {}", file.name, aside.filename().string());
    return succeeded(error, "set aside", *path);
}

void excludeFromBackup(const FilePath& file) {
    constexpr std::string_view no = "false";
    if (const auto path = resolveWritable(file))
        ::setxattr(path->c_str(), backupAttribute, no.data(), no.size(), 0);
}

void includeInBackup(const FilePath& file) {
    if (const auto path = resolveWritable(file))
        ::removexattr(path->c_str(), backupAttribute);
}

std::optional<bool> isBackedUp(const FilePath& file) {
    const auto path = resolve(file);
    // Size 0 asks only whether the attribute is there, so a file counts as excluded whatever the
    // value says.
    if (path && ::getxattr(path->c_str(), backupAttribute, nullptr, 0) >= 0)
        return false;
    // `ENODATA` means that the file was reached and lacks the attribute. Other errors, such as a
    // missing file, leave the answer open. `path` is tested first because without a call `errno`
    // would be stale.
    return path && errno == ENODATA ? std::optional(true) : std::nullopt;
}

void removeDrafts(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        // Has its own error code, so that a draft that cannot be removed does not end the walk.
        std::error_code unremovable;
        // Has to come before the step to the next entry, which would otherwise descend into the
        // folder. The starting folder is not tested, so the caller's own lock on it does not
        // matter.
        if (isHeldByAnother(*entry))
            entry.disable_recursion_pending();
        else if (isDraft(*entry) && fs::remove(entry->path(), unremovable))
            logInfo("removed {}, which a write cut short had left", entry->path().string());
    }
}

} // namespace platform::files

namespace platform {

// Ends in one of two states: the lock held with an open descriptor, or -1 with a reason in
// `failure_`.
FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        failure_ = fmt::format("cannot make the folder {}: {}", folder.string(), error.message());
        return;
    }
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return;
    // The message is made before the descriptor is closed, because closing may change `errno`.
    failure_ = errno == EWOULDBLOCK
                   ? fmt::format("the folder {} is in use by another copy of the program", folder.string())
                   : fmt::format("cannot use the folder {}: {}", folder.string(), std::strerror(errno));
    // Resetting the number makes `isHeld` false and keeps the destructor from closing it again.
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the lock. An object that was moved from holds -1 and
    // releases nothing.
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace platform
