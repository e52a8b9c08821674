/*
 * Gives the application a temporary folder and deletes it in the destructor. Between inputs only
 * home/data is emptied, so a stray file beside it stays there for the check.
 */
#include "fuzz/world.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

fs::path makeFolder() {
    std::string pattern = fs::temp_directory_path() / "hollowmere-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

fs::path madeDirectory(const fs::path& path) {
    fs::create_directories(path);
    return path;
}

} // namespace

// Members are initialised in the order of their declaration: the folder must exist before
// home/data is made in it, and home/data before the application starts on it.
World::World()
    : folder(makeFolder()), data(madeDirectory(folder / "home/data")),
      application({.data = data, .width = 569, .height = 320, .seed = 1, .headless = true}) {}

World::~World() {
    std::error_code leftBehind;
    fs::remove_all(folder, leftBehind);
}

void World::clear() const {
    for (const auto& entry : fs::directory_iterator(data))
        fs::remove_all(entry);
}

void World::expectNothingOutside() const {
    for (const fs::path& parent : {folder, data.parent_path()}) {
        for (const auto& entry : fs::directory_iterator(parent)) {
            // With the slashes added, "home/" begins "home/data/" but a sibling "home/dat/" does
            // not.
            const bool isOnTheWay = (data.string() + "/").starts_with(entry.path().string() + "/");
            expect(isOnTheWay, "a file outside the data directory: " + entry.path().string());
        }
    }
}

void expect(bool holds, std::string_view what) {
    if (holds)
        return;
    fmt::print(stderr, "fuzz: {}\n", what);
    std::abort();
}

} // namespace fuzz
