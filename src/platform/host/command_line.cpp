/*
 * Turns a program's arguments into `Options`, runs the program with them and reduces the outcome
 * to an exit status. `runProgram` fixes the headless choice first, since the options on offer
 * depend on it, then parses and calls the program inside one `try`. It gives 0 after a normal
 * return, 1 for a `StartError` and 2 for arguments that cannot be read.
 */
#include "platform/host/command_line.hpp"

#include "platform/base/log.hpp"
#include "platform/base/strings.hpp"
#include "platform/host/device.hpp"

#include <CLI/CLI.hpp>

namespace platform {
namespace {

// A piece that is no number or lies out of range becomes 0, so one test refuses them all.
// "1280x720" gives 1280 and 720, while "1280x90" gives 1280 and 0 and is refused.
void readSize(const std::string& text, Options& options) {
    constexpr int smallest = 120;
    constexpr int largest = 8192;
    std::vector<int> sides;
    for (const std::string& piece : strings::split(text, "x")) {
        const double side = strings::toNumber(piece).value_or(0);
        sides.push_back(side >= smallest && side <= largest ? static_cast<int>(side) : 0);
    }
    if (sides.size() != 2 || sides[0] == 0 || sides[1] == 0)
        throw CLI::ValidationError("--size", fmt::format("give WIDTHxHEIGHT, each from {} to {}", smallest, largest));
    options.width = sides[0];
    options.height = sides[1];
}

void describeOptions(CLI::App& app, Options& options) {
    app.add_option("--data", options.data, "Keep saves, photographs and caches in this folder")
        ->type_name("DIR")
        ->check(nonEmptyFolder);
    app.add_option("--resources", options.resources, "Run the game in this folder")->type_name("DIR");
    app.add_option("--device", options.device, "Behave as this kind of device")
        ->check(CLI::IsMember(DeviceProfile::names()));
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, options); }, "The display in pixels (1280x720)")
        ->type_name("WxH");
    app.add_option("--seed", options.seed, "Make the run repeatable")->type_name("N");
    if (!options.headless)
        app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
}

} // namespace

std::string nonEmptyFolder(const std::string& name) {
    // CLI11 takes the returned text as the error, and an empty one as consent.
    return name.empty() ? "give a folder" : "";
}

int runProgram(int argc, char** argv, ProgramKind kind, const std::string& description,
               const std::function<void(const Options&)>& program) {
    Options options{.headless = kind == ProgramKind::Headless};
    CLI::App app(description);
    describeOptions(app, options);
    try {
        app.parse(argc, argv);
        program(options);
        return 0;
    } catch (const CLI::Success& help) {
        // `CLI::Success` derives from `CLI::ParseError`, so this handler stays first; otherwise a
        // request for help would be logged as an error.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        logError("{} (try --help)", error.what());
        return 2;
    } catch (const StartError& error) {
        logError("{}", error.what());
        return 1;
    }
}

} // namespace platform
