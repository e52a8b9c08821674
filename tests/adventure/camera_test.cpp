/*
 * Takes photographs in the sampler with the camera button and checks the pictures, the flags, the
 * album and the HUD. The helper shoot waits before it presses and returns without waiting again,
 * so a test can still look at the screen during the flash; newest then loads the last picture from
 * the album. Pixels are read where an element stands, and the hall's wall colour there means that
 * the element is not in the picture.
 */
#include "adventure/managers/photoAlbum/core.hpp"
#include "photo_test.hpp"
#include "platform/display/shape.hpp"

namespace adventure::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class Camera : public PhotoTest {
protected:
    static constexpr Colour hallWall{0.3, 0.25, 0.2};

    static Bitmap newest() {
        // Photographs are numbered from 1, so the count is also the number of the last one; there
        // must be at least one.
        const PhotoListing photos = PhotoAlbum_GetPhotos();
        return Bitmap::load(photos.at(photos.count()).value().picture).value();
    }

    void shoot() {
        // Slightly longer than the second for which the camera rests, so that shots in a row are
        // not refused.
        pilot->wait(1100);
        pressHudButton("camera");
    }

    static Visual floatRedSquare(Point at) {
        const ShapeHandle square = display::newRect(at, {40, 40});
        square->fill = ink;
        Game_AddFloatingDisplayObject(square);
        return square;
    }
};

TEST_F(Camera, PhotographsTheSceneWithoutTheHudAndLeavesTheScreenAsItWas) {
    struct Captioned : SceneScript {
        OptionalText getPhotoStatusText() override { return "Description_Clock"; }
    };
    launchSampler({.scripts = {{sceneScriptPath("house/hall"), script<Captioned>()}}});
    play("hall");
    // The clock must be missing from the picture only, and is expected on the screen again at the
    // end.
    element("clock").setField("ignoredByCamera", true);
    // The album button stays away until there is a photograph.
    EXPECT_FALSE(isShown("hud/photoAlbum"));

    shoot();
    const Photograph photograph = PhotoAlbum_GetPhotos().at(1).value();
    const Bitmap picture = newest();
    EXPECT_THAT(pixelAt(picture, element("stairs").getPosition()), IsColour({0, 0, 1}));
    EXPECT_THAT(pixelAt(picture, element("clock").getPosition()), IsColour(hallWall));
    EXPECT_THAT(pixelAt(picture, element("hud/inventory").getPosition()), IsColour(hallWall));
    EXPECT_LT(display::imageSize(photograph.thumbnail).value().width, picture.width / 2);
    EXPECT_EQ(Game_GetFlag("photo-" + photograph.getId()), "hall");
    EXPECT_EQ(Game_GetFlag("photoStatus-" + photograph.getId()), Json(Language_Translate("Description_Clock")));
    // The flash still covers the screen. The picture and its two flags are there already, but
    // FirstPhotoTaken follows only after the wait.
    EXPECT_THAT(pixelAt({20, 160}), IsColour(colours::white));
    EXPECT_FALSE(Game_GetFlag("FirstPhotoTaken"));

    pilot->wait(1500);
    EXPECT_TRUE(Game_GetFlag("FirstPhotoTaken"));
    EXPECT_TRUE(isShown("clock"));
    EXPECT_TRUE(isShown("hud/photoAlbum"));
    EXPECT_THAT(pixelAt({20, 160}), IsColour(hallWall));
}

TEST_F(Camera, IsSharpAtEveryQualityAlsoInASmallWindowAndBesideAnEmitter) {
    playWithPhotos(0, {.width = 640, .height = 360});
    // In the hall the height is 640 times the quality, so 1.5 gives 960 even though the window is
    // 360 high. The gallery is expected to stay at 640 at quality 2.
    const std::tuple<const char*, double, int> cases[] = {
        {"hall", 0.9, 576}, {"hall", 1, 640}, {"hall", 1.5, 960}, {"hall", 2, 1280}, {"gallery", 2, 640}};
    for (const auto& [scene, quality, height] : cases) {
        goTo(scene);
        PhotoAlbum_SetPhotoQuality(quality);
        shoot();
        EXPECT_EQ(newest().height, height) << scene << " at " << quality;
    }
}

TEST_F(Camera, RestsForASecondAndDropsEachFlyingCopyWithoutPhotographingIt) {
    playWithPhotos(0);
    shoot();
    // The two waits add up to the full second: the button is still inactive at 700 milliseconds
    // and takes the next press at 1000.
    pilot->wait(700);
    EXPECT_FALSE(Hud_IsButtonActive("camera"));
    pilot->wait(300);
    const Bitmap first = newest();
    pressHudButton("camera");
    EXPECT_EQ(PhotoAlbum_GetPhotoCount(), 2);
    // The first copy is still in flight at the second shot, so equal pictures show that it was not
    // photographed.
    EXPECT_TRUE(newest() == first);

    const auto& album = manager<managers::PhotoAlbum>();
    EXPECT_EQ(album.countPhotoAnimations(), 2);
    // The first copy is now 1500 milliseconds old and gone, while the second is 500 old and must
    // go with the scene.
    pilot->wait(500);
    EXPECT_EQ(album.countPhotoAnimations(), 1);
    goTo("cellar");
    EXPECT_EQ(album.countPhotoAnimations(), 0);
}

TEST_F(Camera, MarksItsSceneWithoutFlashOrAnimationUntilTheSlotIsReset) {
    playWithPhotos(0);
    PhotoAlbum_DisableFlash();
    PhotoAlbum_DisablePhotoAnimation();
    shoot();
    // With neither flash nor animation, the wall is visible and the flag set right after the
    // press, without the wait needed otherwise.
    EXPECT_THAT(pixelAt({20, 160}), IsColour(hallWall));
    EXPECT_TRUE(Game_GetFlag("FirstPhotoTaken"));

    restart();
    // The count is 0 until play has opened the saved game again.
    EXPECT_EQ(PhotoAlbum_GetPhotoCount(), 0);
    play();
    EXPECT_EQ(PhotoAlbum_GetPhotoCount(), 1);
    EXPECT_TRUE(PhotoAlbum_HasPhotoBeenTakenInScene("hall"));
    EXPECT_FALSE(PhotoAlbum_HasPhotoBeenTakenInScene("cellar"));

    Game_Reset();
    EXPECT_FALSE(files::exists(inDocuments("photos/1")));
    EXPECT_EQ(PhotoAlbum_GetPhotoCount(), 0);
    EXPECT_FALSE(PhotoAlbum_HasPhotoBeenTakenInScene("hall"));
}

TEST_F(Camera, TheSaveImageIsNoPhotographAndShowsNoPinnedOnes) {
    patchSampler("game/content/data/game.dat", {{"default", {{"camera", {{"includePolaroidsInPhotos", true}}}}}});
    playWithPhotos(1);
    const Point corner{100, 60};
    const Visual pinned = floatRedSquare(corner);
    // The setting lets floating objects into photographs, as the last check shows. The save image
    // must still leave them out, show them again afterwards and set none of the camera's marks.
    Game_Save();
    EXPECT_THAT(pixelAt(Bitmap::load(inDocuments(Game_GetSaveImagePath())).value(), corner), IsColour(hallWall));
    EXPECT_TRUE(pinned->isVisible);
    EXPECT_EQ(PhotoAlbum_GetPhotoCount(), 1);
    EXPECT_FALSE(Game_GetFlag("CameraFirstUsed"));
    EXPECT_FALSE(PhotoAlbum_HasPhotoBeenTakenInScene("hall"));

    shoot();
    EXPECT_THAT(pixelAt(newest(), corner), IsColour(ink));
}

TEST_F(Camera, AFullDiskLeavesNoPictureAndNoMark) {
    playWithPhotos(0);
    display::screenshot();
    {
        // The disk is full within this block only. The shot after it must succeed and be the only
        // one counted.
        const FullDisk full;
        shoot();
    }
    EXPECT_THAT(files::list(inDocuments("photos/1/full")), IsEmpty());
    EXPECT_FALSE(PhotoAlbum_HasPhotoBeenTakenInScene("hall"));
    shoot();
    EXPECT_EQ(PhotoAlbum_GetPhotoCount(), 1);
}

TEST_F(Camera, ImportsTheGamesOwnPicturesInOrderOfTime) {
    files::writeAt(ownSampler() / "game/content/images/photos/clue.png", Bitmap(4, 4, ink).encodePng());
    playWithPhotos(2);
    // The clue is added last but listed first, because its time is the earliest. The missing
    // picture adds nothing, which leaves three pictures, and notes for two of them.
    PhotoAlbum_AddPhoto("clue.png", "clue.png", 1'700'000'000);
    PhotoAlbum_AddPhoto("missing.png", "clue.png", 1'700'000'002);
    const PhotoListing photos = PhotoAlbum_GetPhotos();
    EXPECT_THAT(photos.full, ElementsAre(photoName(0), photoName(1), photoName(2)));
    EXPECT_THAT(photos.notes, SizeIs(2));
    EXPECT_THAT(pixelAt(Bitmap::load(photos.at(1)->picture).value(), {5, 5}), IsColour(ink));
}

TEST_F(Camera, TheHudGivesWayToTheAlbumAndComesBack) {
    playWithPhotos(1);
    // Prepares the back and skipPuzzle buttons, so that all five names in the list have something
    // to hide and bring back.
    Game_SetPreviousSceneName("cellar");
    Hud_ShowButton("skipPuzzle");
    const auto expectButtons = [this](bool shown) {
        for (const std::string name : {"camera", "photoAlbum", "inventory", "back", "skipPuzzle"})
            EXPECT_EQ(isShown("hud/" + name), shown) << name;
    };
    openAlbum();
    expectButtons(false);
    tap("photoAlbum/close");
    settle();
    expectButtons(true);
    EXPECT_EQ(sceneName(), "hall");
    EXPECT_TRUE(Game_GetFlag("PhotoAlbumFirstClosed"));

    // Disabling the camera takes the album button away too, although the album holds a photograph.
    Hud_DisableCamera();
    settle();
    EXPECT_FALSE(isShown("hud/camera"));
    EXPECT_FALSE(isShown("hud/photoAlbum"));
}

TEST_F(Camera, ItsSettingsScreenStoresEachControlInTheSlot) {
    playWithPhotos(0);
    Game_ShowSettings();
    settle();
    tap("options/camera");
    pilot->wait(500);
    // The rows build on one another, as the screen stays open: the first tap on the flash switch
    // turns it off and the second turns it on again. Medium comes last of the qualities, so 1.5 is
    // the value that must survive the move to the audio page.
    const std::tuple<std::string, std::string, Json> presses[] = {
        {"pictureQualityHighSwitch", "photoQuality", 2},
        {"pictureQualityLowSwitch", "photoQuality", 1},
        {"pictureQualityMediumSwitch", "photoQuality", 1.5},
        {"showAnimationSwitch", "photoAnimationEnabled", 0},
        {"showFlashSwitch", "flashEnabled", 0},
        {"showFlashSwitch", "flashEnabled", 1},
        {"loadLastViewedPhotoSwitch", "loadLastViewedPhotoEnabled", false},
        {"displayStatusTextSwitch", "displayStatusTextEnabled", 0},
        {"flashBrightnessSlider", "flashBrightness", 0.5},
        {"photoScrollSpeedSlider", "photoScrollSpeed", 0.5},
    };
    for (const auto& [control, setting, value] : presses) {
        pilot->tap(element(control).getPosition());
        EXPECT_EQ(Game_GetFlag("photoAlbum-" + setting), value) << control;
    }
    tap("options/audio");
    pilot->wait(500);
    EXPECT_EQ(Game_GetFlag("photoAlbum-photoQuality", 1), Json(1.5));
}

} // namespace
} // namespace adventure::test
