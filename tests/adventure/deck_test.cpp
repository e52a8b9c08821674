/*
 * Drives the photo deck by touch and keyboard and checks the row of cards, the strokes, the files
 * and the cards that float outside the deck. The fixture's constructor prepares the layout before
 * a test launches the game; openWith then starts play with a number of photographs and opens the
 * album. The helpers look up cards and buttons at the moment of use, because cards move, change
 * places and are rebuilt. Presses wait 450 milliseconds so that the transition they start is over
 * before the next step.
 */
#include "adventure/scenes/photoDeck/scene.hpp"
#include "photo_test.hpp"

namespace adventure::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// The game's own deck, in the sampler.
class PhotoDeck : public PhotoTest {
protected:
    using Button = Photo::Button;

    PhotoDeck() {
        const std::string layout = "game/content/layouts/photoDeck";
        // Links the program's own layout into the sampler, so the tests exercise the real one and
        // not a copy. The settings must then name it.
        std::filesystem::create_directory_symlink(programDirectory() / "resources" / layout, ownSampler() / layout);
        patchSampler("game/config", {{"photoDeck", {{"layout", "photoDeck"}}}});
    }

    void openWith(int count, Options options = {}) {
        playWithPhotos(count, std::move(options));
        openAlbum();
    }

    // A reference to the deck's live container, not a snapshot: positions in it shift as the deck
    // is moved. It needs the deck to be open.
    static const std::deque<Handle<Photo>>& cards() {
        return Game_GetOverlayScene("photoDeck")->getScript<DeckScreen>()->deck.getCards();
    }

    static std::vector<int> row() {
        std::vector<int> indices;
        for (const Handle<Photo>& card : cards())
            indices.push_back(card->getIndex());
        return indices;
    }

    // The result of the search is dereferenced unchecked, so a primary card must exist.
    static Handle<Photo> front() { return *std::ranges::find_if(cards(), &Photo::isPrimary); }
    static Point place(const Handle<Photo>& card, Button button) { return card->getButton(button)->localToContent({}); }

    // The default argument is evaluated at each call and so means the card that is in front at
    // that time.
    void press(Button button, const Handle<Photo>& card = front()) {
        pilot->tap(place(card, button));
        pilot->wait(450);
    }

    /// Too slowly to flick.
    void slide(double dx) {
        const Point from = display::contentCentre();
        pilot->down(from);
        for (int step = 1; step <= 8; ++step)
            pilot->move(from + Point{dx * step / 8, 0});
        // The finger rests for 110 milliseconds per unit of distance before it lifts, 6.6 seconds
        // for a slide of 60, which keeps its speed low.
        pilot->wait(std::abs(dx) * 110);
        pilot->up(from + Point{dx, 0});
    }

    /// Holds the handle still for a frame, so that the gesture's first measure is taken where it began.
    void pull(Point from, Point to) {
        pilot->down(from);
        pilot->move(from);
        pilot->move(to);
        pilot->up(to);
    }

    void choose(Button menu, int position) {
        press(menu);
        // The entries hang below the menu's button, one button height apart: position 2 is tapped
        // two heights beneath it.
        pilot->tap(place(front(), menu) + Point{0, front()->getButton(menu)->contentHeight() * position});
        pilot->wait(450);
    }
};

TEST_F(PhotoDeck, WrapsAroundWithAFixedNumberOfCardsAndRemembersWhereItWas) {
    openWith(20);
    // The front card is the middle one of seven, here the newest, 20, with the numbers wrapping to
    // 1 on its right.
    EXPECT_THAT(row(), ElementsAre(17, 18, 19, 20, 1, 2, 3));
    EXPECT_NEAR(front()->xScale, 0.6, 0.001);
    EXPECT_FALSE(isShown("hud/camera"));
    const double spacing = cards()[4]->x - cards()[3]->x;
    // A little over one spacing to the right brings 19 to the front. The slide of three spacings
    // to the left then passes 20 and 1 and ends at 2.
    slide(spacing + 1);
    EXPECT_THAT(row(), ElementsAre(16, 17, 18, 19, 20, 1, 2));
    slide(-3 * spacing - 2);
    EXPECT_THAT(row(), ElementsAre(19, 20, 1, 2, 3, 4, 5));
    EXPECT_FALSE(cards()[2]->getButton(Button::Delete)->isVisible);

    tap("photoDeck/close");
    settle();
    EXPECT_EQ(sceneName(), "hall");
    openAlbum();
    EXPECT_EQ(front()->getIndex(), 2);
}

TEST_F(PhotoDeck, AFlickRunsOutAndAHeldKeySpeedsUp) {
    openWith(20);
    // Measures how far the front card travels in one frame. The handle is taken beforehand, so the
    // same card is measured even if another comes to the front meanwhile.
    const auto nextStep = [this] {
        const Handle<Photo> card = front();
        const double before = card->x;
        pilot->frames(1);
        return card->x - before;
    };
    pilot->drag({100, 160}, {400, 160});
    EXPECT_NEAR(nextStep(), 19.8, 0.001);
    pilot->frames(100);
    EXPECT_EQ(nextStep(), 0);

    // No release follows, so the key counts as held through the frames below, until a scroll speed
    // of 0 stops the movement.
    runtime::dispatch(KeyEvent{"left"});
    pilot->frames(9);
    EXPECT_NEAR(nextStep(), -1, 0.001);
    PhotoAlbum_SetPhotoScrollSpeed(0);
    EXPECT_EQ(nextStep(), 0);
}

TEST_F(PhotoDeck, StrokesComeBackWhereTheyWereDrawnOnEveryScreen) {
    const Colour green{0.18, 0.8, 0.44};
    for (const Options& screen : {Options{}, Options{.width = 1024, .height = 768},
                                  Options{.device = "iphone", .width = 1560, .height = 720}}) {
        openWith(1, screen);
        press(Button::Edit);
        choose(Button::Palette, 2);
        choose(Button::Brush, 4);
        pilot->drag({80, 250}, {400, 250});
        pilot->tap({300, 100});
        press(Button::Close);
        // Two taps on the card open it for drawing again. The next drag must add to the saved
        // strokes, not replace them.
        pilot->tap(display::contentCentre());
        pilot->tap(display::contentCentre());
        pilot->wait(450);
        pilot->drag({100, 200}, {200, 200});
        press(Button::Close);

        press(Button::Edit);
        const Bitmap shown = display::screenshot();
        // These points lie 2.4 units from the middle of a stroke or dot and those of the next list
        // mostly 4.5, so the brush must keep its width in content units on the three screens.
        for (const Point on : {Point{80, 247.6}, {400, 252.4}, {297.6, 100}, {302.4, 100}, {150, 200}})
            EXPECT_THAT(pixelAt(shown, on), IsColour(green)) << on.x << " at " << screen.width;
        for (const Point off : {Point{80, 245.5}, {400, 254.5}, {295.5, 100}, {304.5, 100}, {350, 175}})
            EXPECT_THAT(pixelAt(shown, off), IsColour(seaBlue)) << off.x << " at " << screen.width;

        EXPECT_THAT(PhotoAlbum_GetPhotos().notes, SizeIs(2));
        // Clearing takes effect on the files once the drawing is closed: the notes are gone and
        // the Clear button hides.
        press(Button::HeaderClear);
        press(Button::Close);
        EXPECT_THAT(PhotoAlbum_GetPhotos().notes, IsEmpty());
        EXPECT_FALSE(front()->getButton(Button::Clear)->isVisible);
    }
}

TEST_F(PhotoDeck, TheCardThatWasDrawnOnStaysInFrontAndLeavingTheGameKeepsItsStrokes) {
    openWith(9);
    slide(60);
    // The rest is about a card other than the one the deck opened with, so the test stops here if
    // the slide did not reach 8.
    ASSERT_EQ(front()->getIndex(), 8);
    press(Button::Edit);
    pilot->drag({100, 160}, {400, 160});
    press(Button::Close);
    EXPECT_EQ(front()->getIndex(), 8);
    EXPECT_TRUE(isShown("photoDeck/close"));

    // The earlier strokes are removed first, so the notes found at the end can only come from the
    // tap made before escape.
    press(Button::Clear);
    press(Button::Edit);
    pilot->tap({200, 200});
    pilot->key("escape");
    EXPECT_TRUE(PhotoAlbum_GetPhotos().at(8)->notes);
}

TEST_F(PhotoDeck, DeletesAnyCardEvenABlankOneAndClosesAfterTheLast) {
    playWithPhotos(2);
    const std::string whole = files::read(inDocuments("photos/1/full/" + photoName(1))).value();
    // Half of a picture's bytes gives a card without an image. With the stray file, whose name is
    // not valid UTF-8, the folder holds four files, and so the deck four cards.
    files::write(inDocuments("photos/1/full/" + photoName(3)), whole.substr(0, whole.size() / 2));
    files::write(inDocuments("photos/1/full/stray\xff"), "");
    files::write(inDocuments("photos/1/notes/1700000001-5.png"), "");
    openAlbum();
    press(Button::Delete);
    // The second answer keeps the card and the first, used below, deletes it.
    pilot->answer(2);
    pilot->wait(450);
    EXPECT_THAT(row(), ElementsAre(3, 4, 1, 2));

    for (int left = 3; left >= 0; --left) {
        press(Button::Delete);
        pilot->answer(1);
        pilot->wait(450);
        EXPECT_EQ(PhotoAlbum_GetPhotoCount(), left);
    }
    EXPECT_FALSE(PhotoAlbum_IsDeckOpen());
    EXPECT_TRUE(isShown("hud/camera"));
    EXPECT_FALSE(isShown("hud/photoAlbum"));
    // The notes file that belonged to no card has gone too.
    EXPECT_THAT(PhotoAlbum_GetPhotos().notes, IsEmpty());
    EXPECT_THAT(PhotoAlbum_GetPhotos().thumbnails, IsEmpty());
}

TEST_F(PhotoDeck, ExportsTheCardAsItStandsInTheRowWithoutItsButtons) {
    openWith(1);
    const Handle<Photo> exported = front();
    // Box and button are measured before the press, since the export replaces the card and leaves
    // this handle empty.
    const Bounds box = exported->contentBounds();
    const Point button = place(exported, Button::Delete);
    press(Button::Export);
    const std::string name = files::list({"", BaseDir::PhotoLibrary}).at(0);
    const Bitmap card = Bitmap::load({name, BaseDir::PhotoLibrary}).value();
    // Image pixels per content unit, which turns the button's place on the screen into a place in
    // the picture. It should match the screen's own resolution.
    const double density = card.width / box.width();
    EXPECT_NEAR(density, 1 / display::contentScale(), 0.01);
    EXPECT_THAT(card.at(card.width / 2, card.height / 3), IsColour(seaBlue));
    EXPECT_GT(card.at((button.x - box.xMin) * density, (button.y - box.yMin) * density).red, 0.9);
    EXPECT_FALSE(pilot->alert());
    EXPECT_FALSE(exported);
    EXPECT_TRUE(front()->getButton(Button::Delete)->isVisible);
}

TEST_F(PhotoDeck, APoppedOutCardIsMovedTurnedResizedAndLeadsBackToItsPhotograph) {
    openWith(5);
    press(Button::Popout);
    ASSERT_FALSE(PhotoAlbum_IsDeckOpen());
    const auto card = Game_GetFloatingDisplayObjects().at(0).object.as<Photo>();
    const Point centre = card->position() + Point{-20, -10};
    pilot->drag(card->position(), centre);
    EXPECT_LT(distance(card->position(), centre), 0.01);
    EXPECT_EQ(sceneName(), "hall");

    const Point grip = place(card, Button::Resize);
    const Point toCorner = Point{card->contentBounds().xMin, card->contentBounds().yMin} - grip;
    // Pulls the grip toward the card's upper left corner by half the screen's width, whatever the
    // card's size, which brings the scale to 0.25.
    pull(grip, grip + toCorner * (display::contentSize().width / 2 / distance({}, toCorner)));
    EXPECT_NEAR(card->xScale, 0.25, 0.001);
    for (int turns = 1; turns <= 2; ++turns) {
        // The handle turns with the card, so its place is read anew. With y pointing down, (x, y)
        // to (-y, x) is a quarter turn clockwise, and the remainder compares angles regardless of
        // full turns.
        const Point arm = place(card, Button::Rotate) - centre;
        pull(centre + arm, centre + Point{-arm.y, arm.x});
        EXPECT_NEAR(std::remainder(card->rotation - 90 * turns, 360), 0, 0.001);
    }

    goTo("cellar");
    openAlbum();
    EXPECT_FALSE(card->isVisible);
    slide(200);
    press(Button::Delete);
    pilot->answer(1);
    pilot->wait(450);
    press(Button::Popout);
    press(Button::Close, Game_GetFloatingDisplayObjects().at(1).object.as<Photo>());
    EXPECT_THAT(Game_GetFloatingDisplayObjects(), SizeIs(1));
    press(Button::Focus, card);
    EXPECT_FALSE(card);
    // Compared by file name, since the deletion above may have renumbered the cards.
    EXPECT_EQ(front()->getFilename(), photoName(5));
}

} // namespace
} // namespace adventure::test
