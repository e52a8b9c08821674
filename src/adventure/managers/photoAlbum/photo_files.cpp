/*
 * Finds the files of a slot's photographs by name. PhotoListing reads three folders and pairs a
 * picture with its thumbnail by equal names and with its newest notes by the capture time before
 * the hyphen. The lists show the folders as of the last read, so they need another after files are
 * added or removed.
 */
#include "adventure/managers/photoAlbum/photo_files.hpp"

#include "platform/time/clock.hpp"

#include <ranges>

namespace adventure {
namespace {

std::vector<std::string> listPictures(const std::string& folder) {
    std::vector<std::string> names = files::list(inDocuments(folder));
    std::erase_if(names, [](const std::string& name) { return name == ".DS_Store" || name == "saveImage.jpg"; });
    return names;
}

} // namespace

// The name 1700000000-5.png gives 1700000000, and a name without a hyphen is returned whole. The
// view points into the argument's text, which has to outlive it.
std::string_view captureTimeOf(std::string_view filename) {
    return filename.substr(0, filename.find('-'));
}

FilePath Photograph::nameNewNotes() const {
    const std::string name = std::string(captureTimeOf(filename)) + "-" + std::to_string(Clock::epochSeconds());
    const FilePath file = inDocuments(notesPath + name + ".png");
    // The last name counts, also when the clock has been put back.
    return notes ? std::max(file, *notes) : file;
}

void Photograph::deleteNotes() {
    for (const std::string& name : listPictures(notesPath)) {
        if (captureTimeOf(name) == captureTimeOf(filename))
            files::remove(inDocuments(notesPath + name));
    }
    notes.reset();
}

// slotPath is declared first in the struct and so is ready when the other paths are built from it.
PhotoListing::PhotoListing(int slot)
    : slotPath("photos/" + std::to_string(slot)), fullPath(slotPath + "/full/"), notesPath(slotPath + "/notes/"),
      thumbnailsPath(slotPath + "/thumbnails/") {}

void PhotoListing::read() {
    full = listPictures(fullPath);
    notes = listPictures(notesPath);
    thumbnails = listPictures(thumbnailsPath);
}

std::optional<Photograph> PhotoListing::at(int position) const {
    if (position < 1 || position > count())
        return std::nullopt;
    const std::string& name = full[position - 1];
    Photograph photograph{name, inDocuments(fullPath + name), inDocuments(thumbnailsPath + name), {}, notesPath};
    // Searched from the end, as the newest of several notes files comes last.
    const auto newestFirst = std::views::reverse(notes);
    if (const auto found = std::ranges::find(newestFirst, captureTimeOf(name), captureTimeOf);
        found != newestFirst.end())
        photograph.notes = inDocuments(notesPath + *found);
    return photograph;
}

std::optional<int> PhotoListing::positionOf(const std::string& filename) const {
    const auto found = std::ranges::find(full, filename);
    return found == full.end() ? std::nullopt : std::optional(static_cast<int>(found - full.begin()) + 1);
}

} // namespace adventure
