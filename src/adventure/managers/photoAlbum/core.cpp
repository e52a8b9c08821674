/*
 * Keeps the slot's photographs and the set of scenes photographed, and opens and closes the album
 * screen. The folders on disk are the record of the pictures, so adding or deleting one changes
 * files and then calls getPhotos(), which lists them afresh and updates the cached count. The
 * scene marks live in memory and pass through a game flag: load() reads it, save() writes it, and
 * the game's save and reset events trigger save() and reset().
 */
#include "adventure/managers/photoAlbum/core.hpp"

#include "adventure/content.hpp"
#include "adventure/events.hpp"
#include "adventure/hud/button_rules.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/managers/photoAlbum/pictures.hpp"
#include "adventure/script.hpp"

namespace adventure::managers {
namespace {

constexpr std::string_view photographedScenesFlag = "photoAlbum-photographedScenes";

void importPicture(const std::string& image, const std::string& path) {
    const Visual picture = photoPictures::load({content::directory + "images/photos/" + image});
    if (picture)
        photoPictures::save(picture, inDocuments(path), picture->contentBounds(), photoPictures::sharpness);
    picture->removeSelf();
}

// The configured name is relative to the layouts directory; no name gives no layout, which open()
// uses to choose a screen.
OptionalText configuredLayout(std::string_view section) {
    const auto layout = json::get<std::string>(Config_GetValue(section), "layout");
    return layout ? OptionalText(content::layoutsDirectory + *layout) : std::nullopt;
}

} // namespace

// Loads before it listens, so the marks are filled before the first GameSaved can write them back.
PhotoAlbum::PhotoAlbum() : ManagerOf("photoAlbum"), config_(json::at(Config_GetValue("game"), "camera")) {
    load();
    events_.listen<event::GameSaved>([this](const auto&) { save(); });
    events_.listen<event::GameReset>([this](const auto&) { reset(); });
}

void PhotoAlbum::createDirectory() const {
    const PhotoListing folders(Game_GetSaveSlotIndex());
    for (const std::string& folder : {folders.fullPath, folders.notesPath, folders.thumbnailsPath})
        files::makeDirectory(inDocuments(folder));
}

// Creates the folders before reading them, so a new slot yields an empty listing. Callers that
// ignore the result want the count refreshed.
PhotoListing PhotoAlbum::getPhotos() {
    createDirectory();
    PhotoListing photos(Game_GetSaveSlotIndex());
    photos.read();
    photoCount_ = photos.count();
    return photos;
}

// Picture and notes share one stamp, which pairs them: time 1200 gives "1200-1200.jpg" and
// "1200-1200.png". A second import with the same time writes to the same paths.
void PhotoAlbum::addPhoto(const std::string& image, const OptionalText& notesImage, std::optional<std::int64_t> time) {
    const PhotoListing folders(Game_GetSaveSlotIndex());
    const std::string stamp = std::to_string(time.value_or(Clock::epochSeconds()));
    importPicture(image, folders.fullPath + stamp + "-" + stamp + ".jpg");
    if (notesImage)
        importPicture(*notesImage, folders.notesPath + stamp + "-" + stamp + ".png");
    getPhotos();
}

void PhotoAlbum::deletePhoto(Photograph photograph) {
    files::remove(photograph.picture);
    files::remove(photograph.thumbnail);
    // A stray copy must not take the original's notes with it.
    const PhotoListing left = getPhotos();
    // Copies share a capture time, so the search goes by that and not by file name. The listing
    // was read after the removal and no longer holds the deleted file.
    if (std::ranges::find(left.full, captureTimeOf(photograph.filename), captureTimeOf) == left.full.end())
        photograph.deleteNotes();
}

void PhotoAlbum::deleteAllPhotos() {
    files::remove(inDocuments(PhotoListing(Game_GetSaveSlotIndex()).slotPath));
    // Set by hand, because getPhotos() would create the folders again.
    photoCount_ = 0;
}

// Clears first, so that marks of a game loaded earlier do not mix with the stored ones.
void PhotoAlbum::load() {
    photographedScenes_.clear();
    const Value stored = Game_GetFlag(photographedScenesFlag);
    for (const auto& [alias, mark] : json::members(stored.json())) {
        if (json::isSet(mark))
            photographedScenes_.insert(alias);
    }
    getPhotos();
}

// Stores an object with one key per scene, such as {"cabin": true}, the shape that load() expects.
void PhotoAlbum::save() const {
    Json marks = Json::object();
    for (const std::string& alias : photographedScenes_)
        marks[alias] = true;
    Game_SetFlag(photographedScenesFlag, std::move(marks));
}

void PhotoAlbum::reset() {
    deleteAllPhotos();
    photographedScenes_.clear();
    // Must follow the clearing: it overwrites the flag with an empty object, or the next load()
    // would bring the old marks back.
    save();
}

Scene* PhotoAlbum::getOpenAlbum() {
    Scene* filmstrip = Game_GetOverlayScene("photoAlbum");
    return filmstrip ? filmstrip : Game_GetOverlayScene("photoDeck");
}

// Empty if no photograph was viewed yet or the player turned the option off.
std::optional<int> PhotoAlbum::findLastViewed(const PhotoListing& photos) {
    const auto name = Game_GetFlag(lastViewedFlag).as<std::string>();
    return name && PhotoAlbum_IsLoadLastViewedPhotoEnabled() ? photos.positionOf(*name) : std::nullopt;
}

void PhotoAlbum::cleanUp() {
    events_.clear();
}

void PhotoAlbum::open() {
    if (PhotoAlbum_IsOpen())
        return;
    Game_SetFlag("PhotoAlbumFirstOpened", true);
    Audio_PlaySound("photoAlbumOpen");
    Inventory_Close();
    for (const auto* name : {"inventory", "home", "camera"})
        Hud_HideButton(name);
    buttonRules::putWaysOutAway();
    const OptionalText filmstrip = configuredLayout("photoAlbum");
    // The deck is used if it alone has a layout. With both configured the filmstrip wins, and with
    // neither the built-in filmstrip layout is loaded.
    if (const OptionalText deck = configuredLayout("photoDeck"); deck && !filmstrip)
        Game_LoadOverlayScene("photoDeck", {}, deck, deckScript);
    else
        Game_LoadOverlayScene("photoAlbum", {}, filmstrip.value_or("adventure/scenes/photoAlbum"), filmstripScript);
}

void PhotoAlbum::close() {
    const Scene* album = getOpenAlbum();
    if (!album)
        return;
    Game_SetFlag("PhotoAlbumFirstClosed", true);
    Audio_PlaySound("photoAlbumClose");
    for (const auto* name : {"inventory", "home", "camera", "hints"})
        Hud_ShowButton(name);
    buttonRules::bringWaysOutBack();
    Game_RemoveSceneBlocker();
    // The name is copied into the callback, so the scene pointer is not needed when the timer
    // fires. The deck closes with a time of 0, the filmstrip with the default.
    Scene_NewTimer(1, [name = album->getName()] {
        Game_CloseOverlayScene(name, name == "photoDeck" ? OptionalTime(0) : std::nullopt);
    });
}

} // namespace adventure::managers
