/*
 * Finds the folders for the game's resources and the user's files. `Directories::locate` takes the
 * resources from the running program's place unless told otherwise. It then puts the user's
 * folders inside a given data folder, or follows the XDG variables with fallbacks under the home
 * folder.
 */
#include "platform/base/strings.hpp"
#include "platform/files/files.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path fromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    // An empty or relative value counts as unset, so the result never depends on the working
    // directory through the variable.
    return value && fs::path(value).is_absolute() ? value : fallback;
}

/// Without HOME, as under some services, the password database still knows it.
fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return home;
    // The strings of `entry` point into this buffer, so the folder has to be copied into a path
    // before the function returns.
    std::vector<char> buffer(1 << 14);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    return fs::current_path();
}

// The desktop keeps the folder's name, which depends on the user's language, in a file of shell assignments.
fs::path picturesFolder(const fs::path& home) {
    constexpr std::string_view assignment = "XDG_PICTURES_DIR=\"";
    const auto settings = files::readAt(fromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (const std::string& line : strings::split(settings.value_or(""), "\n")) {
        if (line.starts_with(assignment) && line.ends_with('"')) {
            // Cuts off the assignment and the closing quote: `XDG_PICTURES_DIR="$HOME/Bilder"`
            // leaves `$HOME/Bilder`, in which the home folder is then filled in.
            const std::string folder = line.substr(assignment.size(), line.size() - assignment.size() - 1);
            return strings::replaceAll(folder, "$HOME", home.string());
        }
    }
    return home / "Pictures";
}

} // namespace

fs::path programDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

Directories Directories::locate(const fs::path& data, const fs::path& resources) {
    const fs::path program = programDirectory();
    // A `staged` folder beside the program marks that place as the one to use; otherwise a program
    // in `/usr/bin` looks under `/usr/share`.
    const fs::path shipped = fs::exists(program / "staged") ? program : program.parent_path() / "share/hollowmere";

    // A given `resources` replaces just the first root; the staged folder is still searched
    // second.
    Directories located{.resources = {resources.empty() ? shipped / "resources" : resources, shipped / "staged"}};
    if (data.empty()) {
        const fs::path home = homeFolder();
        located.documents = fromEnvironment("XDG_DATA_HOME", home / ".local/share") / "hollowmere";
        located.caches = fromEnvironment("XDG_CACHE_HOME", home / ".cache") / "hollowmere";
        located.temporary = located.caches / "temporary";
        located.photoLibrary = picturesFolder(home);
    } else {
        located.documents = data;
        located.caches = data / "caches";
        located.temporary = data / "temporary";
        located.photoLibrary = data / "pictures";
    }
    return located;
}

} // namespace platform
