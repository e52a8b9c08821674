/*
 * Keeps the state of the window in `Window::settings` and passes changes on to SDL when there is a
 * window on screen. The window's getters answer from the settings without asking SDL, so a setter
 * has to keep both in step. The clipboard differs: with a window its text is SDL's, because other
 * programs can change it, and the stored text serves a run without one.
 */
#include "platform/host/desktop.hpp"

#include "platform/base/log.hpp"
#include "platform/host/window.hpp"

#include <SDL.h>

namespace platform {
namespace {

Window::Settings& settings() {
    return Window::get().settings;
}

SDL_Window* onScreen() {
    return Window::get().onScreen();
}

} // namespace

std::string clipboard::text() {
    if (!onScreen())
        return settings().clipboard;
    // SDL hands over memory that the caller must release with `SDL_free`, hence the owning
    // pointer.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void clipboard::setText(const std::string& text) {
    if (!onScreen())
        settings().clipboard = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        logWarning("cannot write to the clipboard: {}", SDL_GetError());
}

namespace window {

std::string title() {
    return settings().title;
}

void setTitle(const std::string& title) {
    settings().title = title;
    if (onScreen())
        SDL_SetWindowTitle(onScreen(), title.c_str());
}

bool isFullscreen() {
    return settings().isFullscreen;
}

void setFullscreen(bool on) {
    // The setting changes when SDL agrees or when there is no window. After a refusal it keeps the
    // old value, so `isFullscreen` still tells the mode in use.
    if (onScreen() && SDL_SetWindowFullscreen(onScreen(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        logWarning("cannot change the window's mode: {}", SDL_GetError());
    else
        settings().isFullscreen = on;
}

bool isCursorVisible() {
    return settings().isCursorVisible;
}

void setCursorVisible(bool visible) {
    settings().isCursorVisible = visible;
    if (onScreen())
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool isIdleTimerOn() {
    return settings().isIdleTimerOn;
}

void setIdleTimer(bool on) {
    settings().isIdleTimerOn = on;
    if (onScreen())
        on ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void startTextInput() {
    settings().isTextInputActive = true;
    if (onScreen())
        SDL_StartTextInput();
}

void stopTextInput() {
    settings().isTextInputActive = false;
    if (onScreen())
        SDL_StopTextInput();
}

bool isTextInputActive() {
    return settings().isTextInputActive;
}

} // namespace window
} // namespace platform
