/*
 * Photographs the current scene, files the picture and its thumbnail in the save slot's folders,
 * and plays the print that shrinks and flies into the corner. takePhoto() drives it: it hides the
 * HUD, lets the scene prepare, has capture() write both files, and only then flashes and hands the
 * stored picture to displayPhotoTransition(). The print stays in photoAnimations_ while it moves,
 * and update() and capture() share that list: one keeps prints in front, the other keeps them out
 * of the next picture. A save image takes the same path but leaves the player's flags and the
 * scene marks alone.
 */
#include "adventure/events.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/managers/photoAlbum/pictures.hpp"
#include "adventure/script.hpp"
#include "platform/display/shape.hpp"

namespace adventure::managers {
namespace {

constexpr double coolDown = 1000;
constexpr double thumbnailSharpness = 0.5;

// A scene with emitters is taken at factor 1 whatever the player chose; elsewhere a quality of 2
// doubles the pixels per unit in each direction.
double pixelsPerUnitFor(const Scene& scene) {
    const double quality = scene.hasElementsOfType(Element::Type::Emitter) ? 1 : PhotoAlbum_GetPhotoQuality();
    return photoPictures::sharpness * quality;
}

// The flags are keyed by the photograph's id, so they can be found again from the file name alone.
// A scene without an alias stores null. The status text is translated now and keeps the language
// of the moment of capture.
void describe(const std::string& filename, Scene& scene) {
    const std::string id = Photograph{filename}.getId();
    const OptionalText alias = scene.getAlias();
    Game_SetFlag("photo-" + id, alias ? Json(*alias) : Json());
    Game_SetFlag("photoStatus-" + id, Language_Translate(scene.getPhotoStatusText().value_or("")));
}

void raiseHighlights() {
    for (const Element* element : Scene_GetPointsOfInterest())
        element->poiHighlight->toFront();
}

// Second half of the animation. The print waits 300 ms, then shrinks to a hundredth on its way to
// a point 20 units inside the bottom right corner. Landing removes it, and update() drops the
// handle once it tests empty.
void flyIntoCorner(const Visual& print) {
    constexpr double margin = 20;
    const Size screen = display::contentSize();
    const auto land = [print] {
        Game_SetFlag("FirstPhotoTaken", true);
        print->removeSelf();
        runtime::dispatch(event::PhotoAnimationComplete{});
    };
    Scene_NewTransition(print, {.time = 500,
                                .delay = 300,
                                .x = screen.width - margin,
                                .y = screen.height - margin,
                                .xScale = 0.01,
                                .yScale = 0.01,
                                .onComplete = land});
}

} // namespace

// Does nothing without a current scene. A failed capture skips the flags, the scene mark and the
// print, yet the HUD, the scene's post-photo hook and the camera button are still restored.
void PhotoAlbum::takePhoto(const Shot& shot) {
    Scene* scene = Game_GetCurrentScene();
    if (!scene)
        return;
    const bool isPlayers = !shot.isSaveImage;
    if (isPlayers)
        Game_SetFlag("CameraFirstUsed", true);
    createDirectory();
    const PhotoListing folders(Game_GetSaveSlotIndex());
    const std::string time = std::to_string(Clock::epochSeconds());
    // At second 1200 the default name is "1200-1200.jpg". A directory given by the caller moves
    // the full picture only; the thumbnail still goes to the slot's own folder.
    const std::string filename = shot.filename.value_or(time + "-" + time + ".jpg");
    const FilePath picture = inDocuments(shot.directory.value_or(folders.fullPath) + filename);

    Hud_DeactivateButton("camera");
    Hud_Hide();
    // Has to come before the capture, so that what the scene changes here is in the picture;
    // onPostPhoto() is its counterpart.
    scene->onPrePhoto(shot.isSaveImage);
    const bool isStored = capture(*scene, picture, inDocuments(folders.thumbnailsPath + filename), shot.isSaveImage);
    if (isStored && isPlayers) {
        describe(filename, *scene);
        photographedScenes_.insert(scene->getAliasOrName());
    }
    // Called for its side effect: it counts the files again, so getPhotoCount() includes the new
    // one.
    getPhotos();
    Hud_Show();
    scene->onPostPhoto(shot.isSaveImage);
    runtime::dispatch(event::PhotoTaken{scene->getAliasOrName(), shot.animationHidden, shot.flashHidden});

    if (!shot.flashHidden)
        Game_FlashCurrentScene(50, 1000, {}, PhotoAlbum_GetFlashBrightness());
    // Without an animation the flag is set at once; otherwise flyIntoCorner() sets it when the
    // print lands.
    if (shot.animationHidden || !PhotoAlbum_IsPhotoAnimationEnabled()) {
        Game_SetFlag("FirstPhotoTaken", true);
        if (isPlayers)
            raiseHighlights();
    } else if (isStored) {
        displayPhotoTransition(photoPictures::load(picture));
    }
    scope_.keep(timer::performWithDelay(coolDown, [isPlayers] {
        Hud_ActivateButton("camera");
        if (isPlayers)
            raiseHighlights();
    }));
    runtime::dispatch(event::PhotoTaken{});
}

// The picture decides the result: if it cannot be saved, no thumbnail is tried.
bool PhotoAlbum::capture(Scene& scene, const FilePath& picture, const FilePath& thumbnail, bool isSaveImage) const {
    photoPictures::Studio studio;
    studio.borrow(scene.getVisual());
    studio.borrow(Inventory_GetExamineImages());
    for (const Scene* overlay : Game_GetAllOverlayScenes())
        studio.borrow(overlay->getVisual());
    for (const Visual& animation : photoAnimations_)
        studio.hide(animation);
    for (const Element* element : scene.getElementsIgnoredByCamera())
        studio.hide(element->getVisual());
    // For a save image floating objects are hidden. For the player's photographs they are borrowed
    // if the setting is on, and otherwise left as they are.
    for (const FloatingObject& floating : Game_GetFloatingDisplayObjects()) {
        if (isSaveImage)
            studio.hide(floating.object);
        else if (getSetting("includePolaroidsInPhotos"))
            studio.borrow(floating.object);
    }

    if (!studio.save(picture, display::contentBounds(), pixelsPerUnitFor(scene)))
        return false;
    // Independent of the photo quality: a thumbnailQuality of 0.8 gives 0.5 * 0.8 = 0.4 pixels per
    // unit.
    studio.save(thumbnail, display::contentBounds(), thumbnailSharpness * getSetting("thumbnailQuality").valueOr(1.0));
    return true;
}

void PhotoAlbum::displayPhotoTransition(const Visual& image) {
    if (!image)
        return;
    constexpr double frameWidth = 5;
    const Size screen = display::contentSize();
    const GroupHandle print = Scene_GetVisual()->add<GroupObject>();
    print->setPosition(display::contentCentre());
    // Five units wider than the screen on each side, which leaves a frame around the picture laid
    // over it.
    print->insert(display::newRect({}, {screen.width + 2 * frameWidth, screen.height + 2 * frameWidth}));
    print->insert(photoPictures::withCameraEffect(image));
    print->insert(photoPictures::loadOverlay("filter.png"));
    photoAnimations_.emplace_back(print);
    Game_AddFloatingDisplayObject(print);
    Scene_NewTransition(print, {.time = 300, .delay = 200, .xScale = 0.35, .yScale = 0.35, .onComplete = [print] {
                                    flyIntoCorner(print);
                                }});
}

void PhotoAlbum::update() {
    // Dead handles must go first, as the loop below dereferences each one. Later prints are raised
    // last and so lie on top.
    std::erase_if(photoAnimations_, [](const Visual& animation) { return !animation; });
    for (const Visual& animation : photoAnimations_)
        animation->toFront();
}

} // namespace adventure::managers
