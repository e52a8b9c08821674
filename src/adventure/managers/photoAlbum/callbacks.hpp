#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

void PhotoAlbum_Load();
void PhotoAlbum_Save();
void PhotoAlbum_Open();
void PhotoAlbum_Toggle();
int PhotoAlbum_GetPhotoCount();
bool PhotoAlbum_IsOpen();
void PhotoAlbum_TakePhoto(bool flashHidden, bool animationHidden, const OptionalText& filename = {},
                          const OptionalText& directory = {}, bool isSaveImage = false);
bool PhotoAlbum_HasPhotoBeenTakenInScene(const std::string& alias);
bool PhotoAlbum_IsFlashEnabled();
bool PhotoAlbum_IsPhotoAnimationEnabled();

} // namespace adventure::Callbacks
