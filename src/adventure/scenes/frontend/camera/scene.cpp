/*
 * Lays working controls over the layout's placeholders for picture quality, album, flash and photo
 * settings; a setting without a placeholder is passed over.
 */
#include "adventure/scenes/frontend/camera/scene.hpp"

#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/scenes/frontend/controls.hpp"

namespace adventure::frontend {

void CameraPane::onLoad() {
    addControls(scene, pictureQualityOptions());
    addControls(scene, albumOptions());
    // The switch asks the first function for its state, and a press calls one of the other two.
    addControl(scene, toggle("showFlash", PhotoAlbum_IsFlashEnabled, PhotoAlbum_EnableFlash, PhotoAlbum_DisableFlash));
    addControl(scene, toggle("displayStatusText", PhotoAlbum_IsDisplayStatusTextEnabled,
                             PhotoAlbum_EnableDisplayStatusText, PhotoAlbum_DisableDisplayStatusText));
    addControl(scene, Level{"flashBrightness", PhotoAlbum_GetFlashBrightness, PhotoAlbum_SetFlashBrightness});
    addControl(scene, Level{"photoScrollSpeed", PhotoAlbum_GetPhotoScrollSpeed, PhotoAlbum_SetPhotoScrollSpeed});
}

} // namespace adventure::frontend
