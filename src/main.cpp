#include "game/application.hpp"
#include "platform/host/command_line.hpp"

int main(int argc, char** argv) {
    return platform::runProgram(argc, argv, platform::ProgramKind::Windowed, "Hollowmere, an escape game.",
                                [](const platform::Options& options) { game::Application(options).host.run(); });
}
