/*
 * Drives the filmstrip form of the photo album with simulated taps, drags and alert answers, then
 * judges it by the number of the large photograph, the files left in storage and colours read from
 * the screen. A test puts its photographs, device and files in place first and opens the album
 * afterwards, so that the album meets them as it opens. Photographs are numbered from 1 and the
 * album opens at the highest number, the newest. Where an alert asks for consent, answer 1
 * declines and answer 2 agrees.
 */
#include "adventure/scenes/photoAlbum/scene.hpp"
#include "photo_test.hpp"
#include "support/recording_plugins.hpp"

namespace adventure::test {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class FilmstripAlbum : public PhotoTest {
protected:
    void openWith(int count, Options options = {}) {
        playWithPhotos(count, std::move(options));
        openAlbum();
    }

    /// The number of the large photograph; 0 for none.
    static int shownNumber() {
        // The id ends in the photograph's number, so the remainder drops whatever comes before it:
        // an id ending in 007 gives 7. The id must start with digits and fit an int, or std::stoi
        // throws.
        const auto shown = Game_GetOverlayScene("photoAlbum")->getScript<Filmstrip>()->getShown();
        return shown ? std::stoi(shown->getId()) % 1000 : 0;
    }

    void press(const std::string& button) {
        tap("photoAlbum/" + button);
        // Gives the album time to act on the tap before the next input; the walk test below taps
        // without this pause.
        pilot->wait(450);
    }

    void swipe(Point by) {
        const Point from = element("photo").getPosition();
        pilot->drag(from, from + by);
    }

    // Leaves the enlarged view open. The caller has to close it, and the tests look for the stored
    // note only after that.
    void drawLine(double y) {
        press("enlargePhoto");
        pilot->drag({100, y}, {300, y});
    }
};

TEST_F(FilmstripAlbum, StepsAndTurnsPagesAroundItsEnds) {
    struct Walk {
        int count;
        std::vector<std::pair<std::string, int>> steps;
    };
    // "Next" runs towards older, lower numbers. A page has five thumbnails with the newest last,
    // so of 7 photographs the first page shows 3 to 7 and thumbnail1 is 3. One more step turns the
    // page to 2. From 3, previousPage wraps to the short page and gives 1, and nextPage from there
    // gives 6. With 3 photographs the ends stop the walk, while with 5 a step beyond 1 leads round
    // to 5.
    const Walk walks[] = {
        {1, {{"nextPhoto", 1}, {"previousPhoto", 1}, {"nextPage", 1}}},
        {3, {{"previousPhoto", 3}, {"nextPhoto", 2}, {"nextPhoto", 1}, {"nextPhoto", 1}, {"thumbnail1", 1}}},
        {5, {{"thumbnail1", 1}, {"nextPhoto", 5}}},
        {7, {{"thumbnail1", 3}, {"nextPhoto", 2}, {"previousPhoto", 3}, {"previousPage", 1}, {"nextPage", 6}}},
        {9, {{"previousPhoto", 1}, {"nextPhoto", 9}}},
        {10, {{"previousPhoto", 5}}},
    };
    for (const auto& [count, steps] : walks) {
        openWith(count);
        EXPECT_EQ(shownNumber(), count);
        for (const auto& [name, expected] : steps) {
            // The number is compared straight after the tap, without the pause that press() adds.
            pilot->tap(element(name).getPosition());
            EXPECT_EQ(shownNumber(), expected) << name << " among " << count;
        }
    }
}

TEST_F(FilmstripAlbum, SwipesAndReopensAtTheLastViewedUnlessThatIsOff) {
    openWith(7);
    EXPECT_THAT(pixelAt(element("thumbnail5").getPosition()), IsColour(seaBlue));
    // The threshold lies between these two swipes: 50 to the left changes nothing, 51 moves one
    // photograph on. The second also travels 70 downwards, which must not stop it from counting as
    // sideways.
    swipe({-50, 0});
    EXPECT_EQ(shownNumber(), 7);
    swipe({-51, 70});
    EXPECT_EQ(shownNumber(), 6);
    // From 6 a whole page on is 1, the photograph that the reopened album has to show.
    press("nextPage");
    pilot->tap({10, 160});
    settle();
    ASSERT_FALSE(PhotoAlbum_IsOpen());

    openAlbum();
    EXPECT_EQ(shownNumber(), 1);
    press("close");
    PhotoAlbum_DisableLoadLastViewedPhoto();
    openAlbum();
    EXPECT_EQ(shownNumber(), 7);
}

TEST_F(FilmstripAlbum, DeletesOnlyOnYesAndAlsoWhatCannotBeRead) {
    playWithPhotos(2, {.device = "windows"});
    // The empty file and the readme count as photographs, which together with the two real ones
    // makes four. The broken note and the missing thumbnail must not hinder deletion either.
    files::write(inDocuments("photos/1/full/" + photoName(3)), "");
    files::write(inDocuments("photos/1/full/readme"), "no picture");
    files::write(inDocuments("photos/1/notes/1700000002-1.png"), "\x89PNG");
    files::remove(inDocuments("photos/1/thumbnails/" + photoName(2)));
    openAlbum();
    press("deletePhoto");
    pilot->answer(1);
    EXPECT_EQ(PhotoAlbum_GetPhotoCount(), 4);

    for (int left = 3; left >= 0; --left) {
        // An upward swipe asks the same question as the deletePhoto button, and this time the
        // answer is yes.
        swipe({0, -60});
        pilot->answer(2);
        pilot->wait(500);
        EXPECT_EQ(PhotoAlbum_GetPhotoCount(), left);
    }
    EXPECT_THAT(PhotoAlbum_GetPhotos().notes, IsEmpty());
    EXPECT_THAT(PhotoAlbum_GetPhotos().thumbnails, IsEmpty());
    // With no photograph left, these buttons have nothing to work on and must raise no alert.
    for (const auto* button :
         {"deletePhoto", "enlargePhoto", "minimisePhoto", "nextPage", "nextPhoto", "previousPhoto"})
        press(button);
    EXPECT_FALSE(pilot->alert());
    EXPECT_TRUE(isShown("hud/home"));
}

TEST_F(FilmstripAlbum, NotesAddUpInOneFileWhichAFullDiskLeavesAlone) {
    openWith(1);
    // The second line is drawn over a photograph that already has a note, so closing has to merge
    // both into the one file.
    for (const double y : {100, 140}) {
        drawLine(y);
        press("closeEnlargedPhoto");
    }
    const std::vector<std::string> notes = PhotoAlbum_GetPhotos().notes;
    EXPECT_THAT(notes, SizeIs(1));
    display::screenshot();
    drawLine(180);
    {
        // The disk is full only within this block, so that just the closing of the third line
        // fails to write.
        const FullDisk full;
        press("closeEnlargedPhoto");
    }
    EXPECT_FALSE(pilot->alert());
    EXPECT_EQ(PhotoAlbum_GetPhotos().notes, notes);

    pilot->wait(500);
    // Taps on the photograph itself, not the enlargePhoto button, lead back to the enlarged view
    // here.
    pilot->tap(element("photo").getPosition());
    press("photo");
    const Bitmap screen = display::screenshot();
    // The first pair sets the type of the list. Writing 98. makes it a double; with an int, 104.5
    // would be cut to 104. The colours show a line that covers 2 to either side of y = 100 but not
    // 4.5, and no trace of the line at 180 that could not be stored.
    for (const auto& [y, colour] : {std::pair{98., ink}, {102, ink}, {104.5, seaBlue}, {140, ink}, {180, seaBlue}})
        EXPECT_THAT(pixelAt(screen, {200, y}), IsColour(colour)) << y;

    press("clearEnlargedPhoto");
    pilot->answer(2);
    press("closeEnlargedPhoto");
    // Closing after a confirmed clearing removes the note file instead of storing an empty one.
    EXPECT_THAT(PhotoAlbum_GetPhotos().notes, IsEmpty());
    EXPECT_TRUE(isShown("hud/home"));
}

TEST_F(FilmstripAlbum, APinnedPhotographFollowsADragOutlastsTheSceneAndGoesAtATap) {
    openWith(1);
    press("minimisePhoto");
    EXPECT_FALSE(PhotoAlbum_IsOpen());
    // The handle tests false once its object is gone, which the last check relies on.
    const Visual pinned = Game_GetFloatingDisplayObjects().at(0).object;
    const Point start = pinned->position();
    pilot->drag(start, start + Point{30, 20});
    goTo("cellar");
    EXPECT_LT(distance(pinned->position(), start + Point{30, 20}), 0.01);
    EXPECT_THAT(pixelAt(pinned->position()), IsColour(seaBlue));
    pilot->tap(pinned->position());
    EXPECT_FALSE(pinned);
}

TEST_F(FilmstripAlbum, OffersTheSharingThatTheDeviceHas) {
    // Saving and e-mailing are separate abilities: android has the first alone, iphone both and
    // macos neither.
    for (const auto& [device, saves, shares] :
         {std::tuple{"macos", false, false}, {"android", true, false}, {"iphone", true, true}}) {
        openWith(1, {.device = device});
        EXPECT_EQ(isShown("savePhotoToDisk"), saves) << device;
        EXPECT_EQ(isShown("email"), shares) << device;
        EXPECT_FALSE(isShown("share")) << device;
    }
}

TEST_F(FilmstripAlbum, SavingToTheLibrarySaysWhetherItWorked) {
    openWith(1, {.device = "ipad"});
    // The note has to be part of the saved picture, so a line is drawn at y = 160 and looked for
    // there at the end.
    drawLine(160);
    press("closeEnlargedPhoto");
    press("savePhotoToDisk");
    EXPECT_EQ(alertMessage(), Language_Translate("Sharing_PhotoShared_Disk"));
    pilot->answer(1);
    {
        const FullDisk full;
        press("savePhotoToDisk");
    }
    EXPECT_EQ(alertMessage(), Language_Translate("Sharing_PhotoNotShared_Disk"));

    // The failed second attempt must leave no file behind, hence one picture after two presses.
    const std::vector<std::string> saved = files::list({"", BaseDir::PhotoLibrary});
    ASSERT_THAT(saved, SizeIs(1));
    const Bitmap picture = Bitmap::load({saved[0], BaseDir::PhotoLibrary}).value();
    EXPECT_THAT(pixelAt(picture, {200, 160}), IsColour(ink));
    EXPECT_THAT(pixelAt(picture, {200, 120}), IsColour(seaBlue));
}

TEST_F(FilmstripAlbum, HandsTheSharePopUpsAPictureAndReportsATweetsFate) {
    openWith(1, {.device = "ipad"});
    RecordingPlugins plugins;
    const std::pair<PopupResult, std::string> fates[] = {
        {{"sent"}, "Sharing_PhotoShared_Twitter"},
        {{"cancelled"}, "Sharing_PhotoNotShared_Twitter_Cancelled"},
        {{"failed"}, "Sharing_PhotoNotShared_Twitter_LimitReached"},
        {{"failed", ""}, ""},
    };
    for (const auto& [result, key] : fates) {
        press("twitter");
        // The recorded listener is called by hand to play the part of the pop-up. If none was
        // opened, at() throws, where back() on an empty list would be undefined.
        plugins.popups.at(plugins.popups.size() - 1).options.listener(result);
        EXPECT_EQ(alertMessage(), Language_Translate(key));
        pilot->answer(1);
    }
    press("facebook");
    EXPECT_EQ(plugins.popups.back().options.message, "Look what I found in Sampler.");
    press("email");
    EXPECT_TRUE(Bitmap::load(plugins.popups.back().options.attachment.value()));

    plugins.popups.clear();
    // When the device lacks the pop-up, an alert takes its place and nothing is recorded.
    plugins.unavailablePopups = {Popup::Social};
    press("facebook");
    EXPECT_EQ(alertMessage(), Language_Translate("Sharing_CantShareAlertMessage_Facebook"));
    EXPECT_THAT(plugins.popups, IsEmpty());
}

} // namespace
} // namespace adventure::test
