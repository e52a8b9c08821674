/*
 * Carries settings from the configuration over to the window, input and physics layers. Settings
 * are applied in a fixed order, so a later one can override an earlier one that touches the same
 * thing.
 */
#include "adventure/native_settings.hpp"

#include "platform/base/log.hpp"
#include "platform/host/desktop.hpp"
#include "platform/input/input.hpp"
#include "platform/native/system.hpp"
#include "platform/physics/physics.hpp"

namespace adventure {
namespace {

// Only the exact value "fullscreen" or "default" switches its property on; any other text, or
// null, switches it off. Unknown names are logged and skipped.
void setNativeProperty(const std::string& name, const Json& value) {
    if (name == "windowTitleText")
        window::setTitle(json::as<std::string>(value).value_or(""));
    else if (name == "windowMode")
        window::setFullscreen(value == "fullscreen");
    else if (name == "mouseCursorVisible")
        window::setCursorVisible(json::isSet(value));
    else if (name == "androidSystemUiVisibility")
        device::setStatusBarVisible(value == "default");
    else
        logInfo("the native property {} has no effect here", name);
}

} // namespace

void applyNativeSettings(const Json& game) {
    if (const auto mode = json::get<std::string>(game, "statusBar"))
        device::setStatusBarVisible(*mode != "HiddenStatusBar");
    if (json::get(game, "multitouch", false))
        input::setMultitouch(true);
    // These come after `statusBar`, so "androidSystemUiVisibility" overrides it, and
    // hideSystemInterface has the last word.
    for (const auto& [name, value] : json::members(json::at(game, "properties")))
        setNativeProperty(name, value);
    hideSystemInterface(game);
}

void hideSystemInterface(const Json& game) {
    if (json::get(game, "hideAndroidSystemUI", false))
        setNativeProperty("androidSystemUiVisibility", "immersiveSticky");
}

void startPhysics(const Json& settings) {
    physics::start();
    physics::setSleepingAllowed(!json::get(settings, "preventSleeping", false));
    const Json& gravity = json::at(settings, "gravity");
    // Read after the start, as the fallback for each axis: a setting of only y = 0 keeps the usual
    // x.
    const Point usual = physics::getGravity();
    physics::setGravity({json::get(gravity, "x", usual.x), json::get(gravity, "y", usual.y)});
    physics::setDrawMode(
        physics::drawModeNamed(json::get(settings, "drawMode", "normal")).value_or(physics::DrawMode::Normal));
}

} // namespace adventure
