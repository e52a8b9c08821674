#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/group.hpp"

// What the camera, the two albums and the share image all need of pictures.
namespace adventure::photoPictures {

/// The pixels per unit of a photograph of the lowest quality: those of the scenes' own pictures.
constexpr double sharpness = 2;

/// The file at the content area's size, about the origin. Null when it cannot be read.
Visual load(const FilePath& file);
/// The same, but a file that cannot be read gives a print that never developed.
Visual loadOrBlank(const FilePath& file);
/// "filter.png" or "border.png", which lie over a photograph that flies away or is shared.
Visual loadOverlay(const std::string& name);
Visual withCameraEffect(const Visual& picture);
/// Writes whole or not at all, and keeps the file out of backups.
bool save(const Visual& object, const FilePath& file, const Bounds& region, double pixelsPerUnit);
/// Runs a deletion at once, or on Windows, which keeps open files, once their removed pictures have let go of them.
Task whenFilesAreFree(Action deletion);

/// A group in which display objects pose for a picture. When it goes, everything is as it was before.
class Studio {
public:
    Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    /// Moves the object on top of those that are here.
    void borrow(const Visual& object);
    void hide(const Visual& object);
    /// The region is in the coordinates in which the borrowed objects stand.
    bool save(const FilePath& file, const Bounds& region, double pixelsPerUnit) const;

private:
    GroupHandle group_;
    std::vector<Action> undo_;
};

} // namespace adventure::photoPictures
