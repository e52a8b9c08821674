/*
 * Runs the game as a filter: each line read goes to the driver, and its answer goes out as one
 * line, until the input ends.
 */
#include "drive/driver.hpp"
#include "game/application.hpp"
#include "platform/host/command_line.hpp"

#include <iostream>

namespace {

void answerCommands(const platform::Options& options) {
    game::Application application(options);
    drive::Driver driver(application.host);
    // std::endl flushes each answer, so a program on a pipe can wait for it before it sends more.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << platform::json::dump(driver.execute(line)) << std::endl;
    application.host.exit();
}

} // namespace

int main(int argc, char** argv) {
    return platform::runProgram(argc, argv, platform::ProgramKind::Headless,
                                "Hollowmere without a window: one command a line in, one line of JSON out.",
                                answerCommands);
}
