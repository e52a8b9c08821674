// The game in a window that nobody sees, entering the save in slot 1 as the main menu's Continue would: what the
// benchmarks measure from outside while a player stands in a room or watches it move. It says "shown" once its first
// picture is on the screen, and "moving" once the motion that its second argument names has begun: "crossFade" changes
// scene back and forth, "deck" opens the photo deck and turns it, "terminal" gives the terminal wrong passwords to
// answer, and anything else leaves the scene that the save resumes to (a conversation) to move by itself.
#include "adventure/callbacks.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/value.hpp"
#include "game/application.hpp"
#include "platform/time/clock.hpp"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace {

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

// What a player does, through the window's own queue of events, as mouse and keyboard would.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void press(SDL_Keycode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.key = {.type = type, .state = Uint8(type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED)};
        event.key.keysym = {.scancode = SDL_GetScancodeFromKey(key), .sym = key};
        push(event);
    }
}

void type(const char* text) {
    SDL_Event event{.type = SDL_TEXTINPUT};
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
    push(event);
}

void mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION)
        event.motion = {.type = type, .state = SDL_BUTTON_LMASK, .x = x, .y = y};
    else
        event.button = {.type = type,
                        .button = SDL_BUTTON_LEFT,
                        .state = Uint8(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                        .clicks = 1,
                        .x = x,
                        .y = y};
    push(event);
}

// A flick across the deck, one way and then the other, in window pixels: a finger that moves for a third of a second
// and lets the deck glide for the rest of a second and a half.
void flick(int frame) {
    constexpr int period = 90;
    constexpr int moving = 20;
    const int step = frame % period;
    const int way = frame / period % 2 == 0 ? -1 : 1;
    const int x = 640 - way * 200 + way * 20 * step;
    if (step == 0)
        mouse(SDL_MOUSEBUTTONDOWN, x, 300);
    else if (step < moving)
        mouse(SDL_MOUSEMOTION, x, 300);
    else if (step == moving)
        mouse(SDL_MOUSEBUTTONUP, x, 300);
}

// A wrong password every two and a half seconds, and the terminal types its answer. The first key gives the field the
// focus, as a player's would, and only then does it take text.
void guess(int frame) {
    switch (frame % 150) {
    case 0: return press(SDLK_g);
    case 1: return type("uess");
    case 2: return press(SDLK_RETURN);
    default: return;
    }
}

// Keeps something on the screen moving for as long as the program runs.
platform::Timer startMotion(const std::string& motion) {
    using namespace adventure::Callbacks;
    using platform::timer::forever;
    using platform::timer::performWithDelay;
    if (motion == "crossFade") {
        const double fade = adventure::Value(Config_GetValue("sceneTransitionTime")).valueOr(500.0);
        return performWithDelay(
            fade + 100,
            [first = true]() mutable { Game_ChangeScene(std::exchange(first, !first) ? "mainRoomLeft" : "mainRoom"); },
            forever);
    }
    const auto everyFrame = [](void (*act)(int)) {
        return performWithDelay(
            0, [act, frame = 0]() mutable { act(frame++); }, forever);
    };
    if (motion == "deck") {
        PhotoAlbum_Open();
        return everyFrame(flick);
    }
    if (motion == "terminal")
        return everyFrame(guess);
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s DATA [MOTION]\n", argv[0]);
        return 2;
    }
    const std::string motion = argc == 3 ? argv[2] : "";
    game::Application application({.data = argv[1]});
    const platform::Timer shown = platform::timer::performWithDelay(0, [] { say("shown"); });
    constexpr double splash = 2000;
    const platform::Timer enter = platform::timer::performWithDelay(splash, [] {
        adventure::Callbacks::Game_Load(1);
        adventure::Callbacks::Game_ShowFirstGameScene();
    });
    platform::Timer moving;
    constexpr double settling = 1500;
    const platform::Timer begin = platform::timer::performWithDelay(splash + settling, [&] {
        moving = startMotion(motion);
        say("moving");
    });
    application.host.run();
    return 0;
}
