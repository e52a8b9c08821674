/*
 * Works out the brightness and the scale of forced picture files. Limits and defaults come from
 * the configuration when the manager is made, while the chosen brightness lives in a game flag and
 * is read afresh on each query. The setter therefore writes the flag and leaves the manager alone.
 */
#include "adventure/managers/display/core.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/display/callbacks.hpp"
#include "platform/base/strings.hpp"

namespace adventure::managers {

Display::Display() : ManagerOf("display") {
    const Value settings(json::at(Config_GetValue("game"), "display"));
    brightnessDefault_ = settings["brightness"]["default"].valueOr(1.0);
    brightnessMin_ = settings["brightness"]["range"]["min"].valueOr(0.5);
    brightnessMax_ = settings["brightness"]["range"]["max"].valueOr(1.0);
    forcedSuffix_ = settings["forcedSuffix"].as<std::string>();
}

double Display::getBrightness(bool mapped) const {
    // Clamping happens on reading, so a stored 1.4 counts as 1.
    const double value = std::clamp(Game_GetFlag("display-brightness").valueOr(brightnessDefault_), 0.0, 1.0);
    // With the usual range of 0.5 to 1, a value of 0.5 maps to 0.75.
    return mapped ? std::lerp(brightnessMin_, brightnessMax_, value) : value;
}

// Strips the marks from the suffix and reads the rest as a number: "@2x" gives 2. Text that is no
// number, and any number not above zero, gives 1.
double Display::getForcedScale() const {
    std::string digits = forcedSuffix_.value_or("");
    std::erase_if(digits, [](char c) { return c == '@' || c == 'x'; });
    const double scale = strings::toNumber(digits).value_or(1);
    return scale > 0 ? scale : 1;
}

} // namespace adventure::managers

namespace adventure::Callbacks {

double Display_GetBrightness(bool mapped) {
    return manager<managers::Display>().getBrightness(mapped);
}

void Display_SetBrightness(std::optional<double> value) {
    // Without a value the present brightness is stored, unmapped and clamped, which fixes a
    // default in the flag.
    Game_SetFlag("display-brightness", value.value_or(Display_GetBrightness()));
}

OptionalText Display_GetForcedSuffix() {
    return manager<managers::Display>().getForcedSuffix();
}

double Display_GetForcedScale() {
    return manager<managers::Display>().getForcedScale();
}

double Display_GetForcedScaleMultipler() {
    // The scale is above zero in every case, so the division holds; "@2x" gives 0.5.
    return 1 / Display_GetForcedScale();
}

} // namespace adventure::Callbacks
