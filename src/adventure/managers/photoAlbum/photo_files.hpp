#pragma once

#include "adventure/prelude.hpp"
#include "platform/files/files.hpp"

namespace adventure {

/// The files of one photograph.
struct Photograph {
    std::string filename;
    FilePath picture;
    FilePath thumbnail;
    /// The latest of its notes files.
    std::optional<FilePath> notes;
    std::string notesPath;

    /// The capture time, which keys its flags.
    std::string getId() const { return filename.substr(0, 10); }
    /// Where notes saved now belong.
    FilePath nameNewNotes() const;
    /// Removes the earlier notes files too.
    void deleteNotes();
};

/// A slot's three folders, in the documents directory, and the names in them. They are sorted, so the newest is last.
struct PhotoListing {
    /// Names the folders, without reading them.
    explicit PhotoListing(int slot = 0);

    std::string slotPath;
    std::string fullPath;
    std::string notesPath;
    std::string thumbnailsPath;
    std::vector<std::string> full;
    std::vector<std::string> notes;
    std::vector<std::string> thumbnails;

    void read();
    int count() const { return static_cast<int>(full.size()); }
    /// Positions count from 1.
    std::optional<Photograph> at(int position) const;
    std::optional<int> positionOf(const std::string& filename) const;
};

inline FilePath inDocuments(std::string path) {
    return {std::move(path), BaseDir::Documents};
}

/// What the names of a photograph and its notes have in common: the part before the first hyphen.
std::string_view captureTimeOf(std::string_view filename);

} // namespace adventure
