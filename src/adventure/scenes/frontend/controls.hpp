#pragma once

#include "adventure/scene.hpp"
#include "platform/widgets/slider.hpp"
#include "platform/widgets/switch.hpp"

/// Settings, and the sliders and switches that show and change them.
namespace adventure::frontend {

/// A setting from 0 to 1.
struct Level {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
};

/// A setting that is on or off, or one choice among several.
struct Option {
    std::string name;
    SwitchStyle style = SwitchStyle::OnOff;
    std::function<bool()> isOn;
    Action press;
};

/// A press turns the stored setting over, whatever the switch shows.
Option toggle(std::string name, bool (*isOn)(), void (*turnOn)(), void (*turnOff)());

std::vector<Level> volumeLevels();
Level brightnessLevel();
std::vector<Option> textSpeedOptions();
std::vector<Option> pictureQualityOptions();
/// The flight of a new photograph, and where the album opens.
std::vector<Option> albumOptions();

Handle<SliderObject> newSlider(const Level& level, Size size);
/// Without a size, as large as the platform makes its switches.
Handle<SwitchObject> newSwitch(const Option& option, std::optional<Size> size = {});

/// Over the element "<name>Slider" or "<name>Switch", if the layout has it. A scene's radio switches form one group.
void addControl(Scene& scene, const Level& level);
void addControl(Scene& scene, const Option& option);

template <class Setting>
void addControls(Scene& scene, const std::vector<Setting>& settings) {
    for (const Setting& setting : settings)
        addControl(scene, setting);
}

} // namespace adventure::frontend
