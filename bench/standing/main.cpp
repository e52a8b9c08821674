// The game in a window that nobody sees, entering the save in slot 1 as the main menu's Continue would, and then left
// alone: what the benchmarks measure from outside while a player stands in a room. It says "shown" once its first
// picture is on the screen.
#include "adventure/callbacks.hpp"
#include "game/application.hpp"
#include "platform/time/clock.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA\n", argv[0]);
        return 2;
    }
    game::Application application({.data = argv[1]});
    const platform::Timer shown = platform::timer::performWithDelay(0, [] {
        std::puts("shown");
        std::fflush(stdout);
    });
    constexpr double splash = 2000;
    const platform::Timer enter = platform::timer::performWithDelay(splash, [] {
        adventure::Callbacks::Game_Load(1);
        adventure::Callbacks::Game_ShowFirstGameScene();
    });
    application.host.run();
    return 0;
}
