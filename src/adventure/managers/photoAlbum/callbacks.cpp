/*
 * Offers the photo album as free functions. Calls about photos go to the PhotoAlbum manager,
 * opening and closing to its static functions, and whether the album or deck is open is asked of
 * the overlay scenes. Options such as quality, flash and scroll speed live in game flags, read
 * through setting, which stores the initial value on first use.
 */
#include "adventure/managers/photoAlbum/callbacks.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/scene.hpp"

namespace adventure::Callbacks {
namespace {

using managers::PhotoAlbum;

constexpr std::string_view qualityFlag = "photoAlbum-photoQuality";
constexpr std::string_view animationFlag = "photoAlbum-photoAnimationEnabled";
constexpr std::string_view flashFlag = "photoAlbum-flashEnabled";
constexpr std::string_view loadLastViewedFlag = "photoAlbum-loadLastViewedPhotoEnabled";
constexpr std::string_view statusTextFlag = "photoAlbum-displayStatusTextEnabled";
constexpr std::string_view brightnessFlag = "photoAlbum-flashBrightness";
constexpr std::string_view scrollSpeedFlag = "photoAlbum-photoScrollSpeed";

PhotoAlbum& album() {
    return manager<PhotoAlbum>();
}

template <class T>
T setting(std::string_view flag, T initial) {
    // The first read writes the initial value, so getters built on this can change the flags, and
    // a later change of the default no longer reaches a game that has the flag.
    if (Game_GetFlag(flag).isNull())
        Game_SetFlag(flag, initial);
    return Game_GetFlag(flag).valueOr(initial);
}

} // namespace

void PhotoAlbum_Load() {
    album().load();
}

void PhotoAlbum_Save() {
    album().save();
}

void PhotoAlbum_Open() {
    PhotoAlbum::open();
}

void PhotoAlbum_Close() {
    PhotoAlbum::close();
}

bool PhotoAlbum_IsOpen() {
    return Game_IsOverlaySceneLoaded("photoAlbum");
}

bool PhotoAlbum_IsDeckOpen() {
    return Game_IsOverlaySceneLoaded("photoDeck");
}

void PhotoAlbum_Toggle() {
    if (PhotoAlbum_IsOpen())
        PhotoAlbum_Close();
    else
        PhotoAlbum_Open();
}

void PhotoAlbum_HideCloseButton() {
    // Does nothing while no album is open, and nothing is remembered, so the call has to come
    // after the album has opened.
    if (const Scene* open = PhotoAlbum::getOpenAlbum())
        open->hideElements("close");
}

void PhotoAlbum_ShowCloseButton() {
    if (const Scene* open = PhotoAlbum::getOpenAlbum())
        open->showElements("close");
}

void PhotoAlbum_TakePhoto(bool flashHidden, bool animationHidden, const OptionalText& filename,
                          const OptionalText& directory, bool isSaveImage) {
    // The arguments travel as one braced value, so their order here must match the fields that
    // takePhoto expects.
    album().takePhoto({flashHidden, animationHidden, filename, directory, isSaveImage});
}

void PhotoAlbum_AddPhoto(const std::string& image, const OptionalText& notesImage, std::optional<std::int64_t> time) {
    album().addPhoto(image, notesImage, time);
}

void PhotoAlbum_DeleteAllPhotos() {
    album().deleteAllPhotos();
}

PhotoListing PhotoAlbum_GetPhotos() {
    return album().getPhotos();
}

int PhotoAlbum_GetPhotoCount() {
    return album().getPhotoCount();
}

bool PhotoAlbum_HasPhotoBeenTakenInScene(const std::string& alias) {
    return album().hasPhotoBeenTakenInScene(alias);
}

double PhotoAlbum_GetPhotoQuality() {
    // The album's own photoQuality setting, or 1.0 without one, counts only until the flag exists;
    // from then on the flag decides.
    return setting(qualityFlag, album().getSetting("photoQuality").valueOr(1.0));
}

void PhotoAlbum_SetPhotoQuality(double factor) {
    Game_SetFlag(qualityFlag, factor);
}

bool PhotoAlbum_IsPhotoAnimationEnabled() {
    // Kept as 1 or 0 rather than true or false, so the flag is compared with 1 and other numbers
    // mean off.
    return setting(animationFlag, 1) == 1;
}

void PhotoAlbum_EnablePhotoAnimation() {
    Game_SetFlag(animationFlag, 1);
}

void PhotoAlbum_DisablePhotoAnimation() {
    Game_SetFlag(animationFlag, 0);
}

bool PhotoAlbum_IsFlashEnabled() {
    return setting(flashFlag, 1) == 1;
}

void PhotoAlbum_EnableFlash() {
    Game_SetFlag(flashFlag, 1);
}

void PhotoAlbum_DisableFlash() {
    Game_SetFlag(flashFlag, 0);
}

bool PhotoAlbum_IsLoadLastViewedPhotoEnabled() {
    // Unlike the animation, flash and status text options, this one is stored as a boolean, so its
    // setters must go on writing true and false.
    return setting(loadLastViewedFlag, true);
}

void PhotoAlbum_EnableLoadLastViewedPhoto() {
    Game_SetFlag(loadLastViewedFlag, true);
}

void PhotoAlbum_DisableLoadLastViewedPhoto() {
    Game_SetFlag(loadLastViewedFlag, false);
}

bool PhotoAlbum_IsDisplayStatusTextEnabled() {
    return setting(statusTextFlag, 1) == 1;
}

void PhotoAlbum_EnableDisplayStatusText() {
    Game_SetFlag(statusTextFlag, 1);
}

void PhotoAlbum_DisableDisplayStatusText() {
    Game_SetFlag(statusTextFlag, 0);
}

double PhotoAlbum_GetFlashBrightness() {
    return setting(brightnessFlag, 1.0);
}

void PhotoAlbum_SetFlashBrightness(double value) {
    Game_SetFlag(brightnessFlag, value);
}

double PhotoAlbum_GetPhotoScrollSpeed() {
    return setting(scrollSpeedFlag, 1.0);
}

void PhotoAlbum_SetPhotoScrollSpeed(double value) {
    Game_SetFlag(scrollSpeedFlag, value);
}

} // namespace adventure::Callbacks
