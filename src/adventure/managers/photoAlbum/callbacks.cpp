#include "adventure/managers/photoAlbum/callbacks.hpp"

namespace adventure::Callbacks {

void PhotoAlbum_Load() {}
void PhotoAlbum_Save() {}
void PhotoAlbum_Open() {}
void PhotoAlbum_Toggle() {}
int PhotoAlbum_GetPhotoCount() {
    return 0;
}
bool PhotoAlbum_IsOpen() {
    return {};
}
void PhotoAlbum_TakePhoto(bool, bool, const OptionalText&, const OptionalText&, bool) {}
bool PhotoAlbum_HasPhotoBeenTakenInScene(const std::string&) {
    return {};
}
bool PhotoAlbum_IsFlashEnabled() {
    return {};
}
bool PhotoAlbum_IsPhotoAnimationEnabled() {
    return {};
}

} // namespace adventure::Callbacks
