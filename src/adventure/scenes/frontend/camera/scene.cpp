#include "adventure/scenes/frontend/camera/scene.hpp"

#include "adventure/managers/photoAlbum/callbacks.hpp"

namespace adventure::frontend {
namespace {

Option pictureQuality(std::string name, double quality) {
    const auto isChosen = [quality] {
        const double stored = PhotoAlbum_GetPhotoQuality();
        return quality == (stored <= 1 ? 1 : stored < 2 ? 1.5 : 2);
    };
    return {std::move(name), SwitchStyle::Radio, isChosen, [quality] { PhotoAlbum_SetPhotoQuality(quality); }};
}

} // namespace

std::vector<Option> pictureQualityOptions() {
    return {pictureQuality("pictureQualityLow", 1), pictureQuality("pictureQualityMedium", 1.5),
            pictureQuality("pictureQualityHigh", 2)};
}

void CameraPane::onLoad() {
    addControls(scene, pictureQualityOptions());
    addControl(scene, toggle("showAnimation", PhotoAlbum_IsPhotoAnimationEnabled, PhotoAlbum_EnablePhotoAnimation,
                             PhotoAlbum_DisablePhotoAnimation));
    addControl(scene, toggle("showFlash", PhotoAlbum_IsFlashEnabled, PhotoAlbum_EnableFlash, PhotoAlbum_DisableFlash));
    addControl(scene, toggle("loadLastViewedPhoto", PhotoAlbum_IsLoadLastViewedPhotoEnabled,
                             PhotoAlbum_EnableLoadLastViewedPhoto, PhotoAlbum_DisableLoadLastViewedPhoto));
    addControl(scene, toggle("displayStatusText", PhotoAlbum_IsDisplayStatusTextEnabled,
                             PhotoAlbum_EnableDisplayStatusText, PhotoAlbum_DisableDisplayStatusText));
    addControl(scene, Level{"flashBrightness", PhotoAlbum_GetFlashBrightness, PhotoAlbum_SetFlashBrightness});
    addControl(scene, Level{"photoScrollSpeed", PhotoAlbum_GetPhotoScrollSpeed, PhotoAlbum_SetPhotoScrollSpeed});
}

} // namespace adventure::frontend
