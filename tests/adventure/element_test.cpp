/*
 * Builds scenes from the sampler's layouts or from layouts written in the test, then checks how
 * elements are drawn, found, pressed, moved and highlighted. enter launches the game with a
 * Witness as the script of the gallery and the hall, and the hooks it receives end up in the
 * fixture's heard list. enterWith first replaces the gallery's layout and then goes the same way.
 * Drawn results are read back as pixels through colourOf.
 */
#include "adventure/elements/animations.hpp"
#include "adventure/elements/controls.hpp"
#include "adventure/elements/pictures.hpp"
#include "platform/input/input.hpp"
#include "platform/native/text_field.hpp"
#include "platform/native/web_view.hpp"
#include "support/game_session.hpp"
#include "support/pixels.hpp"

namespace adventure::test {
namespace {

using namespace ::testing;

constexpr Colour red{1, 0, 0};
constexpr Colour green{0, 1, 0};
constexpr Colour blue{0, 0, 1};

/// Notes the hooks that reach it.
struct Witness : SceneScript {
    // Keeps a reference to the fixture's list, so the list must outlive the script.
    explicit Witness(std::vector<std::string>* notes) : heard(*notes) {}

    void onElementPress(Element& pressed) override {
        heard.push_back("press " + pressed.getName());
        // Lets a test choose through the scene's "guarded" flag whether the press ends here, with
        // a message, or goes on to the element's record.
        if (flag("guarded"))
            endPress({{"Not now."}});
    }
    void onElementLongPress(Element& held) override { heard.push_back("hold " + held.getName()); }
    void onUserInput(const std::string& listener, const UserInputEvent& event) override {
        // Typing brings events of other phases; recording the submission alone gives one entry per
        // finished text.
        if (event.phase == InputPhase::Submitted)
            heard.push_back(listener + " " + event.text);
    }

    std::vector<std::string>& heard;
};

class Elements : public GameTest {
protected:
    void enter(const std::string& scene, const Json& flags = {}, Options options = {}) {
        launchSampler({.scripts = {{sceneScriptPath("gallery"), script<Witness>(&heard)},
                                   {"game.content.layouts.house.hall.scene", script<Witness>(&heard)}}},
                      std::move(options));
        play(scene, flags);
    }

    void enterWith(const char* layout, Options options = {}) {
        patchSampler("game/content/layouts/gallery/scene.layout", Json::parse(layout));
        enter("gallery", {}, std::move(options));
    }

    Colour colourOf(const std::string& name, Point offset = {}) {
        // Measured from the middle of the element's bounds, so an offset can tell its left half
        // from its right.
        return pixelAt(element(name).getBounds().centre() + offset);
    }

    std::vector<std::string> heard;
};

TEST_F(Elements, AllFourteenTypesAreBuiltAndDrawn) {
    enter("gallery");
    std::set<Element::Type> types;
    for (const Element* built : Game_GetCurrentScene()->getElements()) {
        types.insert(built->getType());
        // Elements of the type "data" have nothing to show and are the one exception to being
        // visible.
        EXPECT_EQ(built->isVisible(), !built->is("data")) << built->getName();
    }
    EXPECT_THAT(types, SizeIs(14));
    EXPECT_THAT(warnings, IsEmpty());

    EXPECT_EQ(element("sign").getBounds().size(), (Size{40, 20}));
    EXPECT_EQ(element("book").getBounds().centre(), (display::contentCentre() + Point{120, -80}));
    EXPECT_EQ(element("label").getText(), "Hall");
    EXPECT_EQ(element("page").getVisual()->alpha, 1);
    for (const auto& [name, colour] : {std::pair{"sign", red}, {"icon", blue}, {"disc", red}, {"lamp", green}})
        EXPECT_THAT(colourOf(name), IsColour(colour)) << name;
    // The two points lie 10 to either side of the middle, one where the mask lets the picture
    // through and one where it does not.
    EXPECT_THAT(colourOf("masked", {-10, 0}), IsColour(colours::white));
    EXPECT_THAT(colourOf("masked", {10, 0}), IsColour(colours::black));
}

TEST_F(Elements, PicturesAndTextsFollowTheLanguage) {
    enter("gallery", {{"game-currentLanguage", "de"}});
    EXPECT_THAT(colourOf("sign"), IsColour(blue));
    EXPECT_EQ(element("label").getText(), "Diele");
}

TEST_F(Elements, AnimationsCycleThroughTheirFrames) {
    enter("hall");
    Game_LoadScene("gallery");
    // Half of a 100 millisecond frame, so the samples fall at 50, 150, 250 and 350, well away from
    // the changes.
    pilot->wait(50);
    for (const auto& [film, flicker, alpha] :
         {std::tuple{red, green, 1.0}, {green, blue, 0.5}, {blue, red, 1.0}, {red, green, 0.5}}) {
        EXPECT_THAT(colourOf("film"), IsColour(film));
        EXPECT_THAT(colourOf("flicker"), IsColour(flicker));
        EXPECT_EQ(element("blinker").getVisual()->alpha, alpha);
        pilot->wait(100);
    }
    // After the loop's last wait the fourth step has passed and blue is showing. Running on, it
    // would be red 100 milliseconds later.
    element("flicker").as<FrameAnim>().pause();
    pilot->wait(100);
    EXPECT_THAT(colourOf("flicker"), IsColour(blue));
}

TEST_F(Elements, APressFollowsTheTouchThatBeganOnTheElement) {
    enter("gallery");
    const Point disc = pointOn(element("disc"));
    const Point bare = disc + Point{0, 40};
    // Ending on the disc is not a press, whereas a touch that begins there counts even when it is
    // released 40 units below.
    pilot->drag(bare, disc);
    EXPECT_THAT(heard, IsEmpty());
    pilot->drag(disc, bare);
    EXPECT_THAT(heard, ElementsAre("press disc"));

    element("disc").setField("ignoredByTouch", true);
    pilot->tap(disc);
    EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(Elements, ControlsReportToTheScript) {
    enter("gallery");
    const Point button = pointOn(element("button"));
    // The two rounds stand on either side of the limit: 24 frames between down and up are a plain
    // press, 25 a long one. The long one reports the hold and then a press as well.
    for (const int frames : {25, 26}) {
        pilot->down(button);
        pilot->frames(frames - 1);
        pilot->up(button);
    }
    tap("toggle");
    tap("field");
    pilot->type("Pim");
    pilot->submit();
    EXPECT_THAT(
        heard, ElementsAre("press button", "hold button", "press button", "press toggle", "press field", "onName Pim"));
    EXPECT_TRUE(element("toggle").as<ToggleButton>().isChecked());
    EXPECT_THAT(colourOf("toggle"), IsColour(green));
}

TEST_F(Elements, TheRecordActsUnlessTheScriptEndsThePress) {
    enter("hall", {{"hall-guarded", true}});
    tap("stairs");
    EXPECT_EQ(sceneName(), "hall");
    EXPECT_EQ(message(), "Not now.");

    // Clears the same flag that was set as "hall-guarded" on entering: the scene's name is the
    // prefix.
    Scene_SetFlag("guarded", false);
    tap("clock");
    EXPECT_EQ(message(), "It has stopped.");
    tap("key");
    EXPECT_TRUE(Inventory_HasItem("key"));
    tap("trapdoor");
    EXPECT_EQ(sceneName(), "gallery") << "an unset flag matches false";

    goTo("hall");
    // The key was taken earlier, so a new visit builds the hall without showing it.
    EXPECT_FALSE(isShown("key"));
    Scene_SetFlag("unlocked", true);
    tap("trapdoor");
    EXPECT_EQ(sceneName(), "cellar");
}

TEST_F(Elements, HitTestsFindWhatIsPresentFromTheTopDown) {
    enterWith(R"([{"name": "faint", "visual": {"type": "shape", "width": 40, "height": 40, "alpha": 0.01}},
                  {"name": "round", "visual": {"type": "shape", "radius": 20}},
                  {"name": "clear", "visual": {"type": "shape", "radius": 20, "alpha": 0}},
                  {"name": "hidden", "visual": {"type": "shape", "radius": 20, "isVisible": false}},
                  {"name": "untyped", "visual": {}}, {"visual": {"type": "hologram"}}, 7])");
    const Scene& scene = *Game_GetCurrentScene();
    const Point centre = display::contentCentre();
    // Inside the 40 by 40 square, but about 28 from the centre and so outside the circle of radius
    // 20.
    const Point corner = centre + Point{20, 20};
    EXPECT_THAT(scene.getElements(), SizeIs(4));
    EXPECT_THAT(scene.getElementsAtPosition(centre), ElementsAre(&element("round"), &element("faint")));
    EXPECT_THAT(scene.getElementsAtPosition(corner), ElementsAre(&element("faint")));
    // The single lookup still answers with the circle, whose bounding box reaches this corner,
    // though the list above leaves it out.
    EXPECT_EQ(scene.getElementAtPosition(corner).getName(), "round");
    // Nothing lies there, and the element returned tests as false, so callers can check it without
    // a pointer.
    EXPECT_FALSE(scene.getElementAtPosition({1, 1}));
}

TEST_F(Elements, ScreenEdgesKeepToTheSafeArea) {
    enterWith(R"([{"name": "safe", "screenEdges": {"left": 10, "bottom": 0}, "visual": {"type": "shape", "radius": 5}},
                  {"name": "bold", "screenEdges": {"right": 4}, "ignoreSafeAreaX": true,
                   "visual": {"type": "shape", "radius": 5}}])",
              {.device = "iphone"});
    // The safe area begins at 36 on the left, and the margin of 10 gives 46. The other element
    // ignores it and is measured from the screen's edge.
    EXPECT_EQ(element("safe").getBounds(), (Bounds{46, 293, 56, 303}));
    EXPECT_EQ(element("bold").getBounds().xMax, 565);
}

TEST_F(Elements, TheTabIndexWrapsAndMovesItsHighlight) {
    patchSampler("game/config", {{"input", {{"type", "keyboard"}}}});
    // The second index is given as a string and must count as a number. Going back from the first
    // then wraps to it.
    enterWith(R"([{"name": "a", "tabIndex": 1, "tabHighlight": "ringA"},
                  {"name": "b", "tabIndex": "2", "tabHighlight": "ringB"},
                  {"name": "ringA", "visual": {"type": "shape", "radius": 5}},
                  {"name": "ringB", "visual": {"type": "shape", "radius": 5}}])");
    EXPECT_TRUE(isShown("ringA") && !isShown("ringB"));
    Game_GetCurrentScene()->decrementCurrentTabIndex();
    EXPECT_TRUE(!isShown("ringA") && isShown("ringB"));
    Game_GetCurrentScene()->pressCurrentTabIndex();
    EXPECT_THAT(heard, ElementsAre("press b"));
}

TEST_F(Elements, AShakeEndsAtRestEvenWhenItStartsBeforeTheLastHasSettled) {
    enter("hall");
    Element& clock = element("clock");
    const Point rest = clock.getPosition();
    EXPECT_TRUE(clock.shake(60, {9, 9}));
    EXPECT_FALSE(clock.shake());
    // The 60 milliseconds are over but the clock is still on its way back. The next shake must
    // remember the original place, not the displaced one.
    pilot->wait(70);
    EXPECT_NE(clock.getPosition(), rest);
    EXPECT_TRUE(clock.shake());
    pilot->wait(150);
    EXPECT_EQ(clock.getPosition(), rest);
}

TEST_F(Elements, TheSimulatorDragsWhileZIsHeld) {
    enter("hall", {}, {.device = "simulator"});
    // The key is pressed and not released, which turns the touch into a drag of the element, with
    // no press reported to the script.
    InputRouter::get().key({.keyName = "z"});
    drag("stairs", {100, 100});
    EXPECT_EQ(element("stairs").getPosition(), (Point{100, 100}));
    EXPECT_EQ(element("stairs").getVisual()->alpha, 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Elements, PointsOfInterestAreMarkedOnlyForThoseWhoWantIt) {
    enter("hall");
    Element& clock = element("clock");
    Scene_AddPointOfInterest("clock");
    pilot->frames(1);
    EXPECT_FALSE(clock.poiHighlight);
    // Until now the highlight was withheld. Once the game is told that the player is new to it,
    // the next frame makes one.
    Game_SetPlayedAMirrowGameBefore(false);
    pilot->frames(1);
    const Visual highlight = clock.poiHighlight;
    ASSERT_TRUE(highlight);
    EXPECT_EQ(highlight->position(), clock.getPosition());
    goTo("cellar");
    // The handle empties when the scene is left, so the highlight does not outlive its element.
    EXPECT_FALSE(highlight);
}

} // namespace
} // namespace adventure::test
