#pragma once

#include "adventure/scenes/frontend/controls.hpp"
#include "adventure/scenes/frontend/screen.hpp"

namespace adventure::frontend {

/// Low, medium and high.
std::vector<Option> pictureQualityOptions();

/// The settings of the camera and the album.
class CameraPane : public SettingsPane {
public:
    void onLoad() override;
};

} // namespace adventure::frontend
