#pragma once

#include "adventure/managers/photoAlbum/photo_files.hpp"

namespace adventure {

struct ShareResult {
    bool success = false;
    /// A language key that says what went wrong.
    std::string message;
};

using ShareListener = std::function<void(const ShareResult&)>;

} // namespace adventure

namespace adventure::Callbacks {

void PhotoAlbum_Load();
void PhotoAlbum_Save();

void PhotoAlbum_Open();
/// The screen goes in the next frame.
void PhotoAlbum_Close();
/// Of the filmstrip only.
bool PhotoAlbum_IsOpen();
bool PhotoAlbum_IsDeckOpen();
void PhotoAlbum_Toggle();
void PhotoAlbum_HideCloseButton();
void PhotoAlbum_ShowCloseButton();

/// The directory has a final slash. A save image sets no photograph's flags and marks no scene.
void PhotoAlbum_TakePhoto(bool flashHidden, bool animationHidden, const OptionalText& filename = {},
                          const OptionalText& directory = {}, bool isSaveImage = false);
/// Imports pictures of "images/photos".
void PhotoAlbum_AddPhoto(const std::string& image, const OptionalText& notesImage = {},
                         std::optional<std::int64_t> time = {});
void PhotoAlbum_DeleteAllPhotos();
PhotoListing PhotoAlbum_GetPhotos();
int PhotoAlbum_GetPhotoCount();
/// A scene without an alias goes by its name.
bool PhotoAlbum_HasPhotoBeenTakenInScene(const std::string& alias);

// The paths are in the documents directory. A photograph that cannot be read is passed over in silence, and of the
// pop-ups only Twitter's tells how it ended.
void PhotoAlbum_SavePhotoToDisk(const std::string& photo, const OptionalText& notes, ShareListener onComplete = {});
void PhotoAlbum_SharePhotoOnFacebook(const std::string& photo, const OptionalText& notes,
                                     ShareListener onComplete = {});
void PhotoAlbum_SharePhotoOnTwitter(const std::string& photo, const OptionalText& notes, ShareListener onComplete = {});
void PhotoAlbum_SharePhotoInEmail(const std::string& photo, const OptionalText& notes, ShareListener onComplete = {});
void PhotoAlbum_SharePhotoViaAndroid(const std::string& photo, const OptionalText& notes,
                                     ShareListener onComplete = {});

// Settings, kept in the slot. Reading one that is unset stores its default.
/// 1, 1.5 or 2.
double PhotoAlbum_GetPhotoQuality();
void PhotoAlbum_SetPhotoQuality(double factor);
bool PhotoAlbum_IsPhotoAnimationEnabled();
void PhotoAlbum_EnablePhotoAnimation();
void PhotoAlbum_DisablePhotoAnimation();
bool PhotoAlbum_IsFlashEnabled();
void PhotoAlbum_EnableFlash();
void PhotoAlbum_DisableFlash();
bool PhotoAlbum_IsLoadLastViewedPhotoEnabled();
void PhotoAlbum_EnableLoadLastViewedPhoto();
void PhotoAlbum_DisableLoadLastViewedPhoto();
bool PhotoAlbum_IsDisplayStatusTextEnabled();
void PhotoAlbum_EnableDisplayStatusText();
void PhotoAlbum_DisableDisplayStatusText();
/// These two run from 0 to 1.
double PhotoAlbum_GetFlashBrightness();
void PhotoAlbum_SetFlashBrightness(double value);
double PhotoAlbum_GetPhotoScrollSpeed();
void PhotoAlbum_SetPhotoScrollSpeed(double value);

} // namespace adventure::Callbacks
