/*
 * Feeds hand-made SDL events to the real event loop and checks which touches, keys and system
 * events reach the program. The fixture starts a platform with a 960 by 640 window, and its
 * listeners write what they hear to two lists. Events are queued first and then handled by one
 * pump, so a test can read the lists straight afterwards. Other tests cover suspending, exiting on
 * a signal and starting without a display.
 */
#include "platform/display/shape.hpp"
#include "platform/host/device.hpp"
#include "platform/host/event_loop.hpp"
#include "platform/host/window.hpp"
#include "platform/input/events.hpp"
#include "support/pixels.hpp"
#include "support/platform_test.hpp"

#include <SDL.h>

#include <csignal>

namespace platform::test {
namespace {

using ::testing::ElementsAre;

/// A platform with a window, which SDL keeps off the screen, and a record of what reaches the program.
class Windowed : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL chooses its video driver when it is initialised, so this has to come before the
        // platform is made.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        host.emplace(Options{.data = data.path, .width = 960, .height = 640});
        // This pump runs before the listeners exist, so start-up events do not get into the
        // records.
        loop.emplace(*host).pump();
        scope.listen<TouchEvent>([this](const TouchEvent& touch) {
            // The phase is written as a number: a press gives 0, a move 1 and a release 2.
            seen.push_back(fmt::format("touch {} {:.0f},{:.0f}", static_cast<int>(touch.phase), touch.x, touch.y));
        });
        scope.listen<KeyEvent>([this](const KeyEvent& key) {
            if (key.phase == KeyPhase::Down)
                seen.push_back(key.descriptor + key.keyName);
        });
        scope.listen<SystemEvent>([this](const SystemEvent& event) { system.push_back(event.type); });
    }

    // Keeps the offscreen driver from leaking into later tests of the same process.
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

    void send(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        loop->pump();
    }

    static SDL_Event button(Uint8 which, Uint8 state, int x = 0, int y = 0) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        return {.button = {.type = type, .button = which, .state = state, .x = x, .y = y}};
    }

    static SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event key(SDL_Keycode code) {
        return {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code}}};
    }
    static SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    TemporaryDirectory data;
    std::optional<Platform> host;
    std::optional<EventLoop> loop;
    std::vector<std::string> seen;
    std::vector<SystemEventType> system;
    // Declared last and so destroyed first: the listeners are gone before the lists they write to,
    // and before the platform.
    Scope scope;
};

TEST_F(Windowed, TheContentIsLetterBoxedAndTheMouseFollowsIt) {
    display::newRect(display::contentCentre(), {2000, 2000});
    // The content keeps its 960 pixels, which leaves a bar of 100 on either side.
    SDL_SetWindowSize(Window::get().onScreen(), 1160, 640);
    // Two pixels make a unit, so 120, 20 becomes (120 - 100) / 2 and 20 / 2, or 10, 10. The press
    // inside the bar starts no touch, the two moves arrive as one with the last position, and the
    // right button does not end the left one's touch. A release over the bar still counts, at -10.
    send({button(SDL_BUTTON_LEFT, SDL_PRESSED, 50, 50), button(SDL_BUTTON_LEFT, SDL_RELEASED, 50, 50), motion(120, 20),
          button(SDL_BUTTON_LEFT, SDL_PRESSED, 120, 20), motion(200, 100), motion(300, 200),
          button(SDL_BUTTON_RIGHT, SDL_RELEASED, 300, 200), button(SDL_BUTTON_LEFT, SDL_RELEASED, 80, 200)});
    EXPECT_THAT(seen, ElementsAre("touch 0 10,10", "touch 1 100,100", "touch 2 -10,100"));

    const Bitmap screen = display::screenshot();
    EXPECT_EQ(screen.width, 1160);
    // The rectangle is larger than the content, so ink outside these bounds would mean that the
    // bars are drawn over.
    EXPECT_EQ(inkBounds(screen), (Bounds{100, 0, 1060, 640}));
}

TEST_F(Windowed, KeysFingersAndControllersHaveTheirNames) {
    // A finger's position is a fraction of the window: 0.5 and 0.25 of 480 by 320 give 240, 80.
    // The extra mouse button counts as a key.
    send({key(SDLK_a),
          key(SDLK_1),
          key(SDLK_SPACE),
          key(SDLK_RETURN),
          key(SDLK_BACKSPACE),
          key(SDLK_LEFT),
          button(SDL_BUTTON_X1, SDL_PRESSED),
          {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5, .y = 0.25}}});
    EXPECT_THAT(seen, ElementsAre("a", "1", "space", "enter", "deleteBack", "left", "back", "touch 0 240,80"));

    // SDL drops joystick events while the program has no focus, unless this hint is set.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    // The loop must first see the new controller and open it, as SDL finds a joystick by its
    // instance only once it is open.
    loop->pump();
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)), 1, SDL_PRESSED);
    loop->pump();
    EXPECT_THAT(seen.back(), ::testing::MatchesRegex("Joystick [0-9]buttonB"));
}

TEST_F(Windowed, MinimisingSuspendsAndASignalExits) {
    // The key pressed between minimising and restoring must be dropped.
    send({windowEvent(SDL_WINDOWEVENT_MINIMIZED), key(SDLK_a), windowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_THAT(seen, ::testing::IsEmpty());
    // The signal comes from a timer because run() blocks. Unhandled, it would kill the whole test
    // process.
    scope.keep(timer::performWithDelay(30, [] { std::raise(SIGTERM); }));
    host->run();
    using enum SystemEventType;
    EXPECT_THAT(system, ElementsAre(ApplicationSuspend, ApplicationResume, ApplicationExit));
}

TEST_F(Windowed, WithoutADisplayItCannotStart) {
    host.reset();
    // With none of these set, SDL has no driver forced on it and no display server to connect to.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(variable);
    EXPECT_THROW(Platform({.data = data.path}), StartError);
}

} // namespace
} // namespace platform::test
