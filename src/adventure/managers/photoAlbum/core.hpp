#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// The camera and its photographs.
class PhotoAlbum : public ManagerOf<PhotoAlbum> {
public:
    PhotoAlbum() : ManagerOf("photoAlbum") {}

    void update() {}
};

} // namespace adventure::managers
