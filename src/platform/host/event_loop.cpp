/*
 * Drives a `Platform` in real time: a pass of `run` handles the waiting SDL events, advances the
 * game by the time that went by, draws, and sleeps until the next frame is due. `pump` sorts the
 * events: those of the window suspend, resume or measure, controllers come and go, and the rest is
 * input for the `InputRouter` or the runtime's listeners. Mouse and finger positions become
 * content coordinates on the way. The primary mouse button doubles as touch 0, while fingers are
 * numbered from 1, so the two do not mix.
 */
#include "platform/host/event_loop.hpp"

#include "platform/base/log.hpp"
#include "platform/base/strings.hpp"
#include "platform/display/stage.hpp"
#include "platform/host/desktop.hpp"
#include "platform/host/window.hpp"
#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"

#include <SDL.h>

#include <array>
#include <chrono>
#include <thread>

namespace platform {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// After a stall the game goes on from where it was, instead of skipping what the player has not seen.
constexpr double longestFrame = 100;
// Waking up costs more than a still frame does. So while nothing happens, the frames run a few at a time.
constexpr int framesUntilDozing = 30;
constexpr int framesPerDoze = 4;

template <class TimeSource>
double millisecondsOn() {
    return Milliseconds(TimeSource::now().time_since_epoch()).count();
}

double steadyNow() {
    return millisecondsOn<std::chrono::steady_clock>();
}

// The game's clock stands still through a suspension, so its calendar falls behind the system's.
// At 5400 ms behind, 4400 are skipped, which leaves the second that the rounding may account for.
// A system clock that was set back gives a negative difference and changes nothing.
void catchUpCalendar() {
    const double behind = millisecondsOn<std::chrono::system_clock>() - 1000.0 * Clock::epochSeconds();
    // The calendar counts whole seconds, so it always seems up to one behind.
    if (behind > 1500)
        Clock::get().skipCalendar(behind - 1000);
}

std::string keyName(SDL_Keycode key) {
    static const std::map<SDL_Keycode, std::string> names{
        {SDLK_RETURN, "enter"},      {SDLK_KP_ENTER, "enter"},       {SDLK_BACKSPACE, "deleteBack"},
        {SDLK_AC_BACK, "back"},      {SDLK_DELETE, "deleteForward"}, {SDLK_PAGEUP, "pageUp"},
        {SDLK_PAGEDOWN, "pageDown"}, {SDLK_LSHIFT, "leftShift"},     {SDLK_RSHIFT, "rightShift"},
        {SDLK_LCTRL, "leftControl"}, {SDLK_RCTRL, "rightControl"},   {SDLK_LALT, "leftAlt"},
        {SDLK_RALT, "rightAlt"},     {SDLK_CAPSLOCK, "capsLock"}};
    const auto found = names.find(key);
    if (found != names.end())
        return found->second;
    // SDL's own name serves for the rest, in small letters: "A" becomes "a", and "Keypad 5"
    // becomes "keypad 5" and then "numPad5".
    return strings::replaceAll(strings::toLower(SDL_GetKeyName(key)), "keypad ", "numPad");
}

// In the order of SDL's buttons.
constexpr std::array buttonNames{"buttonA",
                                 "buttonB",
                                 "buttonX",
                                 "buttonY",
                                 "buttonSelect",
                                 "buttonMode",
                                 "buttonStart",
                                 "leftJoystickButton",
                                 "rightJoystickButton",
                                 "leftShoulderButton1",
                                 "rightShoulderButton1",
                                 "up",
                                 "down",
                                 "left",
                                 "right"};

KeyPhase phaseOf(Uint8 state) {
    return state == SDL_PRESSED ? KeyPhase::Down : KeyPhase::Up;
}

// Fractions of the window's size do not depend on how many pixels a window unit has. The half aims
// at the middle of a unit: in a window 1280 wide, x = 1279 gives 1279.5 / 1280, still below 1.
Point mouseToContent(int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(Window::get().onScreen(), &width, &height);
    return Window::get().toContent({(x + 0.5) / width, (y + 0.5) / height});
}

// A touch cannot begin on the bars beside the content area, though it may wander there.
void touch(TouchPhase phase, Point position, int id) {
    if (phase != TouchPhase::Began || display::contentBounds().contains(position))
        InputRouter::get().touch(phase, position, id);
}

// A fast mouse reports many times in a frame, and only the last place of a run matters.
bool isOvertaken(const SDL_Event& event) {
    // Peeking leaves the next event in the queue. A motion followed by a click is kept, so the
    // place before the click is still reported.
    SDL_Event next;
    return event.type == SDL_MOUSEMOTION &&
           SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_MOUSEMOTION;
}

void measureWindow() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(Window::get().onScreen(), &width, &height);
    // An empty size is not passed on, and the last good one stays.
    if (width > 0 && height > 0)
        Window::get().setPixels({1.0 * width, 1.0 * height});
}

} // namespace

void EventLoop::run() {
    measureWindow();
    Renderer::get().present();
    // Looking for controllers takes a while, so the first picture comes first.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        logWarning("game controllers are not available: {}", SDL_GetError());

    // `last` is the real time up to which the game has been advanced, and `due` is when the next
    // pass should begin.
    double last = steadyNow();
    double due = last;
    int stillFrames = 0;
    while (!platform_.hasExited()) {
        const bool hadEvents = pump();
        // This can take minutes. `last` is not moved meanwhile, so the cap in the step below also
        // keeps a suspension from reaching the game as one long frame.
        sleepWhileSuspended();
        const double now = steadyNow();
        catchUpCalendar();
        // `exchange` returns the old `last` while storing `now`. A gap of 16 ms is passed on as it
        // is, and one of 250 ms as 100.
        platform_.step(std::min(now - std::exchange(last, now), longestFrame));
        const bool hasDrawn = !platform_.hasExited() && Renderer::get().present();
        stillFrames = hadEvents || hasDrawn ? 0 : std::min(stillFrames + 1, framesUntilDozing);

        const int frames = stillFrames == framesUntilDozing ? framesPerDoze : 1;
        // Adding to the old `due` evens out small delays, since a late pass is followed by a
        // shorter sleep. When even that moment has gone by, `due` becomes the present, so lost
        // frames are not made up in a rush.
        due = std::max(due + frames * frameTime, steadyNow());
        std::this_thread::sleep_for(Milliseconds(due - steadyNow()));
        // A doze sleeps through four frames at once. Three are stepped here and added to `last`,
        // and the next pass measures the fourth as usual. Events are taken after the sleep, so one
        // can wait that long.
        for (int frame = 1; frame < frames; ++frame) {
            platform_.step();
            last += frameTime;
        }
        // Should the frames stepped above run ahead of real time, a `last` in the future would
        // make the next delta negative.
        last = std::min(last, steadyNow());
    }
}

void EventLoop::sleepWhileSuspended() {
    while (platform_.isSuspended() && !platform_.hasExited()) {
        std::this_thread::sleep_for(Milliseconds(longestFrame));
        catchUpCalendar();
        pump();
        // No frame runs, but a request to exit is seen.
        platform_.step(0);
    }
}

bool EventLoop::pump() {
    int count = 0;
    // Exit is tested before polling, so events behind a quit stay in the queue. While suspended,
    // window events are still handled, because one of them ends the suspension, but input is taken
    // out and dropped. Dropped events count too.
    for (SDL_Event event; !platform_.hasExited() && SDL_PollEvent(&event); ++count) {
        if (event.type == SDL_QUIT)
            platform_.exit();
        else if (event.type == SDL_WINDOWEVENT)
            onWindow(event);
        else if (event.type == SDL_CONTROLLERDEVICEADDED)
            connect(event.cdevice.which);
        else if (event.type == SDL_CONTROLLERDEVICEREMOVED)
            controllers_.erase(event.cdevice.which);
        else if (!platform_.isSuspended() && !isOvertaken(event))
            onInput(event);
    }
    return count > 0;
}

void EventLoop::onWindow(const SDL_Event& event) {
    switch (event.window.event) {
    // Button releases are dropped while suspended, so the buttons are forgotten here; otherwise
    // the primary one could seem held after the return.
    case SDL_WINDOWEVENT_MINIMIZED: mouseButtons_ = 0; return platform_.suspend();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: platform_.resume(); return Renderer::get().invalidate();
    case SDL_WINDOWEVENT_EXPOSED: return Renderer::get().invalidate();
    case SDL_WINDOWEVENT_SIZE_CHANGED: return measureWindow();
    default: return;
    }
}

void EventLoop::onInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return onKey(event);
    case SDL_TEXTINPUT: runtime::dispatch(TextInputEvent{event.text.text}); return;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: return onMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return onFinger(event);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: return onController(event);
    default: return;
    }
}

void EventLoop::onKey(const SDL_Event& event) {
    const SDL_Keysym key = event.key.keysym;
    // Such a press is not passed on to the game. Holding the keys repeats the event, and without
    // the test for repeats the window would flip back and forth.
    if (event.type == SDL_KEYDOWN && (key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT)))) {
        if (!event.key.repeat)
            window::setFullscreen(!window::isFullscreen());
        return;
    }
    InputRouter::get().key({.keyName = keyName(key.sym),
                            .phase = phaseOf(event.key.state),
                            .isShiftDown = (key.mod & KMOD_SHIFT) != 0,
                            .isCtrlDown = (key.mod & KMOD_CTRL) != 0,
                            .isRepeat = event.key.repeat != 0});
}

void EventLoop::onMouse(const SDL_Event& event) {
    // Comparing the state before and after the event makes a touch begin or end just when the
    // primary button changes. A right click during a drag leaves the touch alone.
    const bool wasDown = mouseButtons_ & SDL_BUTTON_LMASK;
    Point at;
    if (event.type == SDL_MOUSEMOTION) {
        at = mouseToContent(event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEWHEEL) {
        at = mouseToContent(event.wheel.mouseX, event.wheel.mouseY);
    } else if (event.button.button == SDL_BUTTON_X1) {
        return InputRouter::get().key({.keyName = "back", .phase = phaseOf(event.button.state)});
    } else {
        at = mouseToContent(event.button.x, event.button.y);
        const Uint32 button = SDL_BUTTON(event.button.button);
        // One bit for each button: left is 1, middle 2, right 4. Pressing right with left held
        // turns 1 into 5, and releasing left then leaves 4.
        mouseButtons_ = event.type == SDL_MOUSEBUTTONDOWN ? mouseButtons_ | button : mouseButtons_ & ~button;
    }
    const bool isDown = mouseButtons_ & SDL_BUTTON_LMASK;
    runtime::dispatch(MouseEvent{.x = at.x,
                                 .y = at.y,
                                 .isPrimaryButtonDown = isDown,
                                 .isSecondaryButtonDown = (mouseButtons_ & SDL_BUTTON_RMASK) != 0,
                                 .isMiddleButtonDown = (mouseButtons_ & SDL_BUTTON_MMASK) != 0,
                                 .scrollY = event.type == SDL_MOUSEWHEEL ? -event.wheel.preciseY : 0.0});
    if (isDown != wasDown)
        touch(isDown ? TouchPhase::Began : TouchPhase::Ended, at, 0);
    else if (isDown && event.type == SDL_MOUSEMOTION)
        touch(TouchPhase::Moved, at, 0);
}

void EventLoop::onFinger(const SDL_Event& event) {
    // A touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Point at = Window::get().toContent({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN)
        return touch(TouchPhase::Began, at, fingerIds_[event.tfinger.fingerId] = ++lastFingerId_);
    const auto finger = fingerIds_.find(event.tfinger.fingerId);
    // A finger that landed during a suspension has no number, and its later events are ignored.
    if (finger == fingerIds_.end())
        return;
    touch(event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, at, finger->second);
    if (event.type == SDL_FINGERUP)
        fingerIds_.erase(finger);
}

void EventLoop::onController(const SDL_Event& event) {
    const bool isAxis = event.type == SDL_CONTROLLERAXISMOTION;
    const auto controller = controllers_.find(isAxis ? event.caxis.which : event.cbutton.which);
    if (controller == controllers_.end())
        return;
    const std::string& descriptor = controller->second.descriptor;
    if (isAxis) {
        // The axis runs from -32768 to 32767, so without the limit its lowest value would give
        // slightly less than -1. SDL counts axes from 0, the event from 1.
        const double value = std::max(-1.0, 1.0 * event.caxis.value / SDL_JOYSTICK_AXIS_MAX);
        runtime::dispatch(AxisEvent{event.caxis.axis + 1, value, descriptor});
    } else if (event.cbutton.button < buttonNames.size()) {
        InputRouter::get().key({buttonNames[event.cbutton.button], phaseOf(event.cbutton.state), descriptor});
    }
}

// SDL announces a new controller by its index among the devices, while later events, removal
// included, carry the instance id. `controllers_` is keyed by that id, so the index is translated
// first, and a controller that is already open is not opened twice.
void EventLoop::connect(int deviceIndex) {
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    SDL_GameController* device = controllers_.contains(id) ? nullptr : SDL_GameControllerOpen(deviceIndex);
    if (!device)
        return;
    // The lowest free number, so that a controller that is plugged in again is the same player's.
    std::string descriptor;
    const auto isTaken = [&](const auto& entry) { return entry.second.descriptor == descriptor; };
    // With "Joystick 1" and "Joystick 3" in use, the loop tries 1, finds it taken, and stops at 2.
    // `isTaken` sees each new text because it holds `descriptor` by reference.
    for (int number = 1; descriptor.empty() || std::ranges::any_of(controllers_, isTaken); ++number)
        descriptor = fmt::format("Joystick {}", number);
    // The pointer's deleter closes the controller when its entry is erased.
    controllers_[id] = {{device, SDL_GameControllerClose}, descriptor};
}

} // namespace platform
