/*
 * Describes settings as Level and Option values and builds the sliders and switches that work
 * them. Each value carries functions to read and change its setting, so the widgets need to know
 * nothing of the managers behind them. addControl joins the two by finding a placeholder in the
 * layout by name and laying the new control over it.
 */
#include "adventure/scenes/frontend/controls.hpp"

#include "adventure/hud/message_bar.hpp"
#include "adventure/managers/audio/callbacks.hpp"
#include "adventure/managers/display/callbacks.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"

namespace adventure::frontend {
namespace {

// Sliders run from 0 to 100 and levels from 0 to 1: a level of 0.4 shows as 40, and moving to 75
// stores 0.75.
constexpr double sliderRange = 100;

// Not through the HUD, which exists only once a game has been entered.
Option textSpeed(std::string name, double speed) {
    // The exact comparison works because the same constants are stored and compared. A speed set
    // to another value leaves this group with nothing chosen.
    return {std::move(name), SwitchStyle::Radio, [speed] { return MessageBar::getTextSpeed() == speed; },
            [speed] { MessageBar::setTextSpeed(speed); }};
}

Option pictureQuality(std::string name, double factor) {
    const auto isOn = [factor] {
        const double quality = PhotoAlbum_GetPhotoQuality();
        // Rounds a stored quality up to one of the three choices, so that one radio switch is on:
        // 0.8 counts as 1, 1.3 as 1.5, and anything from 2 up as 2.
        return factor == (quality <= 1 ? 1 : quality < 2 ? 1.5 : 2);
    };
    return {std::move(name), SwitchStyle::Radio, isOn, [factor] { PhotoAlbum_SetPhotoQuality(factor); }};
}

// The control joins the scene's own group with the placeholder's position and scale. The
// placeholder itself is left as it was.
void cover(Scene& scene, const Visual& placeholder, const Visual& control) {
    control->setPosition(placeholder->position());
    control->xScale = placeholder->xScale;
    control->yScale = placeholder->yScale;
    scene.getVisual()->insert(control);
}

} // namespace

Option toggle(std::string name, bool (*isOn)(), void (*turnOn)(), void (*turnOff)()) {
    // The setting is read at the moment of the press, so a change made elsewhere since the switch
    // was built is respected.
    return {std::move(name), SwitchStyle::OnOff, isOn, [=] { isOn() ? turnOff() : turnOn(); }};
}

std::vector<Level> volumeLevels() {
    return {
        {"sfx", [] { return Audio_GetSoundVolume().value_or(1); }, Audio_SetSoundVolume},
        {"bgm", [] { return Audio_GetMusicVolume().value_or(1); }, Audio_SetMusicVolume},
        {"vo", [] { return Audio_GetVoiceVolume().value_or(1); }, Audio_SetVoiceVolume},
    };
}

Level brightnessLevel() {
    return {"brightness", [] { return Display_GetBrightness(); }, Display_SetBrightness};
}

std::vector<Option> textSpeedOptions() {
    return {textSpeed("textSpeedFast", 0.5), textSpeed("textSpeedMedium", 1), textSpeed("textSpeedSlow", 2)};
}

std::vector<Option> pictureQualityOptions() {
    return {pictureQuality("pictureQualityLow", 1), pictureQuality("pictureQualityMedium", 1.5),
            pictureQuality("pictureQualityHigh", 2)};
}

std::vector<Option> albumOptions() {
    return {toggle("showAnimation", PhotoAlbum_IsPhotoAnimationEnabled, PhotoAlbum_EnablePhotoAnimation,
                   PhotoAlbum_DisablePhotoAnimation),
            toggle("loadLastViewedPhoto", PhotoAlbum_IsLoadLastViewedPhotoEnabled, PhotoAlbum_EnableLoadLastViewedPhoto,
                   PhotoAlbum_DisableLoadLastViewedPhoto)};
}

Handle<SliderObject> newSlider(const Level& level, Size size) {
    return widget::newSlider({.id = level.name,
                              .width = size.width,
                              .height = size.height,
                              .value = level.get() * sliderRange,
                              .onChange = [set = level.set](double value) { set(value / sliderRange); }});
}

Handle<SwitchObject> newSwitch(const Option& option, std::optional<Size> size) {
    // The state is read once, when the switch is made. The handler ignores the switch's new state
    // and leaves the decision to the option.
    SwitchOptions options{.id = option.name,
                          .style = option.style,
                          .isOn = option.isOn(),
                          .onPress = [press = option.press](bool) { press(); }};
    if (size) {
        options.width = size->width;
        options.height = size->height;
    }
    return widget::newSwitch(std::move(options));
}

void addControl(Scene& scene, const Level& level) {
    if (const Visual placeholder = scene.getElement(level.name + "Slider").getVisual())
        cover(scene, placeholder, newSlider(level, placeholder->contentBounds().size()));
}

// A slider is given its placeholder's size, but a switch keeps the platform's.
void addControl(Scene& scene, const Option& option) {
    if (const Visual placeholder = scene.getElement(option.name + "Switch").getVisual())
        cover(scene, placeholder, newSwitch(option));
}

} // namespace adventure::frontend
