/*
 * Gives tests a throwaway data folder and a headless platform that can be booted repeatedly on it.
 */
#include "support/platform_test.hpp"

#include <cstdlib>

namespace platform::test {
namespace {

std::filesystem::path makeUniqueDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "hollowmere-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern must be a mutable string.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

} // namespace

TemporaryDirectory::TemporaryDirectory() : path(makeUniqueDirectory()) {}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code leftBehind;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, leftBehind);
}

std::filesystem::path fixture(const std::string& name) {
    return programDirectory() / "fixtures" / name;
}

void Session::boot(Options options) {
    scope.clear();
    host.reset();
    // Listening starts before the platform is made, so warnings from its start are caught too.
    scope.listen<LogEvent>([this](const LogEvent& line) {
        if (line.level != LogLevel::Info)
            warnings.push_back(line.text);
    });
    if (options.data.empty())
        options.data = data.path;
    options.seed = options.seed.value_or(1);
    options.headless = true;
    pilot.emplace(host.emplace(options));
}

} // namespace platform::test
