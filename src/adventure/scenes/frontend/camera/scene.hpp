#pragma once

#include "adventure/scenes/frontend/screen.hpp"

namespace adventure::frontend {

/// The settings of the camera and the album.
class CameraPane : public SettingsPane {
public:
    void onLoad() override;
};

} // namespace adventure::frontend
