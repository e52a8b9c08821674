#pragma once

#include "adventure/manager.hpp"
#include "adventure/managers/photoAlbum/photo_files.hpp"
#include "adventure/value.hpp"
#include "platform/display/display_object.hpp"

#include <set>

namespace adventure::managers {

/// The camera, and the current slot's photographs. The folders are the album: a photograph is its file name.
class PhotoAlbum : public ManagerOf<PhotoAlbum> {
public:
    struct Shot {
        bool flashHidden = false;
        bool animationHidden = false;
        OptionalText filename;
        OptionalText directory;
        bool isSaveImage = false;
    };

    static constexpr const char* filmstripScript = "adventure/scenes/photoAlbum/scene";
    static constexpr const char* deckScript = "adventure/scenes/photoDeck/scene";
    static constexpr const char* lastViewedFlag = "PhotoAlbum_LastViewedPhoto";
    static constexpr const char* focusFlag = "PhotoAlbum_PhotoToFocusOn";

    PhotoAlbum();

    /// A key of the configuration's `game.camera`.
    Value getSetting(std::string_view key) const { return config_[key]; }

    void takePhoto(const Shot& shot);
    /// Frames a picture of the screen's size, and lets it fly into the corner.
    void displayPhotoTransition(const Visual& image);
    void update();
    int countPhotoAnimations() const { return static_cast<int>(photoAnimations_.size()); }

    void createDirectory() const;
    PhotoListing getPhotos();
    /// Does not look at the disk.
    int getPhotoCount() const { return photoCount_; }
    /// Imports a picture of the game's own, from "images/photos".
    void addPhoto(const std::string& image, const OptionalText& notesImage, std::optional<std::int64_t> time);
    /// Its flags stay.
    void deletePhoto(Photograph photograph);
    void deleteAllPhotos();

    void load();
    void save() const;
    void reset();
    /// Stops listening to the game's saves and resets.
    void cleanUp();
    bool hasPhotoBeenTakenInScene(const std::string& alias) const { return photographedScenes_.contains(alias); }

    static void open();
    static void close();
    /// The filmstrip or the deck; null while neither is open.
    static Scene* getOpenAlbum();
    /// The position of the photograph last viewed, if it is still there and the player wants to start from it.
    static std::optional<int> findLastViewed(const PhotoListing& photos);

private:
    bool capture(Scene& scene, const FilePath& picture, const FilePath& thumbnail, bool isSaveImage) const;

    Value config_;
    int photoCount_ = 0;
    std::set<std::string> photographedScenes_;
    std::vector<Visual> photoAnimations_;
    Scope events_;
    Scope scope_;
};

} // namespace adventure::managers
