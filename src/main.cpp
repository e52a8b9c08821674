#include "game/application.hpp"
#include "platform/host/command_line.hpp"

#include <clocale>

int main(int argc, char** argv) {
    // Dates and times are shown as the player is used to them.
    std::setlocale(LC_TIME, "");
    return platform::runProgram(argc, argv, platform::ProgramKind::Windowed, "Hollowmere, an escape game.",
                                [](const platform::Options& options) { game::Application(options).host.run(); });
}
