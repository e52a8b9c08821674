#pragma once

#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "support/game_session.hpp"

#include <fmt/format.h>

#include <filesystem>

namespace adventure::test {

/// Takes one photograph of the scene, and files it again under other names until the album holds so many.
inline void stockAlbum(GameSession& session, std::int64_t count) {
    PhotoAlbum_TakePhoto(true, true);
    const PhotoListing photos = PhotoAlbum_GetPhotos();
    for (int number = 1; number < count; ++number) {
        const std::string name = fmt::format("{0}-{0}.jpg", 1'600'000'000 + number);
        for (const std::string& folder : {photos.fullPath, photos.thumbnailsPath})
            std::filesystem::create_hard_link(session.data.path / folder / photos.full[0],
                                              session.data.path / folder / name);
    }
}

} // namespace adventure::test
