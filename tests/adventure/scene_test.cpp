/*
 * Changes scenes and overlays at awkward moments, such as inside a press, a frame update or a
 * running fade, and checks what survives. Puppet scripts are installed for the hall, the gallery
 * and the note, and a test assigns their hooks as plain functions. Listeners collect announcements
 * in one list, while pixels, the stage and weak pointers show what is left. A scene may be gone
 * while its script must stay in memory, because callbacks can still refer to it.
 */
#include "adventure/elements/controls.hpp"
#include "adventure/events.hpp"
#include "support/game_session.hpp"
#include "support/pixels.hpp"

namespace adventure::test {
namespace {

using namespace ::testing;
using platform::Action;

/// A script whose hooks the test supplies.
struct Puppet : SceneScript {
    using SceneScript::after;
    using SceneScript::element;
    using SceneScript::scope;
    using SceneScript::setFlag;

    void onElementPress(Element&) override { pressed(); }
    void onElementLongPress(Element&) override { pressed(); }
    void onUpdate(const FrameEvent&) override { updated(); }
    ItemUse onItemUse(Element&, const Item&) override { return answer; }
    bool onBackButtonPress() override { return takesBack; }

    // The hooks start out doing nothing, so a test sets just those it needs. Short and long
    // presses share this one.
    Action pressed = [] {};
    Action updated = [] {};
    ItemUse answer;
    bool takesBack = false;
    /// Tells the test whether the script is still in memory.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
};

class Scenes : public GameTest {
protected:
    void SetUp() override {
        Modules modules;
        for (const char* name : {"house/hall", "gallery", "note"})
            modules.scripts.push_back({sceneScriptPath(name), script<Puppet>()});
        launchSampler(modules);
        play("hall");
    }

    // Neither this nor note() checks its pointer, so the scene must be in place and be one of the
    // three that SetUp gave a Puppet. The cellar is not among them.
    static Puppet& current() { return *Game_GetCurrentScene()->getScript<Puppet>(); }
    static Puppet& note() { return *Game_GetOverlayScene("note")->getScript<Puppet>(); }

    // Fits any event with a scene member. Sharing one list is what makes the order between
    // different events visible.
    template <class Event>
    void noteEach(const std::string& what) {
        scope.listen<Event>([this, what](const Event& event) { heard.push_back(what + " " + event.scene); });
    }

    std::vector<std::string> heard;
};

TEST_F(Scenes, AHookMayChangeSceneAndGoOn) {
    Puppet& hall = current();
    // The script owns the only shared pointer, so this one expires exactly when the script is
    // destroyed.
    const std::weak_ptr<int> memory = hall.calls;
    hall.pressed = [&] {
        Element& clock = hall.element("clock");
        // From here on the hook works with a scene that has been left. The references must stay
        // valid, the flag must still be filed under the hall, and a new timer must not start.
        Game_ChangeScene("cellar");
        clock.shake();
        clock.startFlashing(10);
        hall.element<Label>("clock").setText("gone");
        hall.setFlag("left");
        hall.after(10, [] { ADD_FAILURE() << "a destroyed scene started a timer"; });
    };
    tap("key");
    EXPECT_EQ(sceneName(), "cellar");
    EXPECT_TRUE(Inventory_HasItem("key")) << "the record's actions still follow";
    EXPECT_EQ(Game_GetFlag("hall-left"), true);
    waitUntil([&] { return message().empty(); });
    pilot->wait(1000);
    EXPECT_TRUE(memory.expired());
}

TEST_F(Scenes, AScriptStaysInMemoryForCallbacksThatOutliveItsScene) {
    Puppet& hall = current();
    const std::weak_ptr<int> memory = hall.calls;
    int calls = 0;
    hall.after(10, [&] {
        Game_ChangeScene("cellar");
        // Belongs to the cellar, yet its function uses the hall's script. The changes come at
        // about 10 and 510 ms and the last call at 1010, so at 900 the script must still exist two
        // scenes later, and at 1200 it must be gone.
        Scene_NewTimer(500, [&] {
            Game_ChangeScene("gallery");
            Scene_NewTimer(500, [&] { calls = ++*hall.calls; });
        });
    });
    pilot->wait(900);
    ASSERT_FALSE(memory.expired());
    pilot->wait(300);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(memory.expired());

    Game_LoadOverlayScene("note");
    const std::weak_ptr<int> noteMemory = note().calls;
    // Holds a bare pointer to the script of an overlay that closes on the next line, well before
    // the 500 ms are over.
    Scene_NewTimer(500, [&calls, script = &note()] { calls += ++*script->calls; });
    Game_CloseOverlayScene("note");
    pilot->wait(600);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(noteMemory.expired());
}

TEST_F(Scenes, NothingThatASceneStartedOutlivesIt) {
    const Action fail = [] { ADD_FAILURE() << "it outlived its scene"; };
    goTo("gallery");
    // This group is no part of the scene, so destroying the scene's objects would not stop its
    // transition. That has to be cancelled by itself, and x stays 0 only if it is.
    const GroupHandle outsider = display::newGroup();
    for (int reuse = 0; reuse < 2; ++reuse) {
        Scene_NewTimer(100, fail, 1, "step");
        Scene_NewTransition(outsider, {.time = 100, .x = 50, .onComplete = fail}, TransitionKind::To, "step");
    }
    current().scope.listen<FrameEvent>([&](const FrameEvent&) { fail(); });
    element("disc").shake(1000);
    element("sign").startFadingInAndOut();
    Game_FlashCurrentScene(0, 5000);
    Game_LoadScene("cellar");
    pilot->wait(2000);
    EXPECT_EQ(outsider->x, 0);
    // The flash was to last 5000 ms and only 2000 have passed, so one that survived would still
    // discolour the cellar's blue.
    EXPECT_THAT(pixelAt({100, 100}), IsColour({0, 0, 1}));
}

TEST_F(Scenes, ASceneMayEndInsideItsOwnFrame) {
    current().updated = [] { Game_ChangeScene("gallery"); };
    pilot->frames(1);
    current().pressed = [] { Game_ChangeScene("cellar"); };
    // The point is taken beforehand, since the button may be gone with its scene when the finger
    // is lifted there.
    const Point button = pointOn(element("button"));
    pilot->down(button);
    pilot->frames(30);
    pilot->up(button);
    EXPECT_EQ(sceneName(), "cellar");
}

TEST_F(Scenes, ChangingSceneLeavesNothingOnTheStage) {
    const std::size_t before = display::stage()->children().size();
    for (const char* name : {"gallery", "cellar", "nowhere", "hall"}) {
        Game_ChangeScene(name);
        pilot->wait(120);
    }
    settle();
    // The tour ends in the hall, where the count was taken, so equal numbers mean that no scene or
    // fading picture was left behind, not even by the unknown name.
    EXPECT_THAT(display::stage()->children(), SizeIs(before));
}

TEST_F(Scenes, ALoadIsAnnouncedInOrder) {
    noteEach<event::SceneLoading>("loading");
    noteEach<event::SceneVisited>("visited");
    noteEach<event::SceneActivated>("activated");
    noteEach<event::SceneDestroy>("destroy");
    scope.listen<event::GameSaved>([&](const auto&) { heard.emplace_back("saved"); });
    Game_LoadScene("house/cellar");
    // The old scene goes last, when the new one is already active. The save follows the visit, and
    // only the loading event carries the name without its folder.
    EXPECT_THAT(heard, ElementsAre("loading cellar", "visited house/cellar", "saved", "activated house/cellar",
                                   "destroy house/hall"));
    EXPECT_EQ(Game_GetLastVisitedSceneName(), "hall") << "of its two aliases, the first in the file";
    EXPECT_TRUE(Game_HasSceneBeenVisited("cellar"));
}

TEST_F(Scenes, TheOldPictureFadesOverTheNewSceneAndHoldsUpTheWayBack) {
    Game_ChangeScene("cellar", 1000);
    pilot->wait(500);
    // Halfway through, the old picture covers the cellar's blue at half strength: 0.5 * (0.3,
    // 0.25, 0.2) + 0.5 * (0, 0, 1) = (0.15, 0.125, 0.6).
    EXPECT_THAT(pixelAt({100, 100}), IsColour({0.15, 0.125, 0.6}));
    pilot->key("back");
    EXPECT_EQ(sceneName(), "cellar");
    settle();
    pilot->key("back");
    EXPECT_EQ(sceneName(), "hall");
}

TEST_F(Scenes, AnOverlayShieldsTheSceneAndIsAskedFirstAboutTheBackKey) {
    goTo("gallery");
    int presses = 0;
    current().pressed = [&] { ++presses; };
    Game_LoadOverlayScene("note");
    // The note is already up, so loading it again yields null instead of a second copy.
    EXPECT_EQ(game->scenes.loadScene("note", {}, true), nullptr);
    note().takesBack = true;
    tap("button");
    pilot->key("back");
    EXPECT_EQ(sceneName(), "gallery");
    EXPECT_EQ(presses, 0);

    noteEach<event::OverlaySceneClosed>("closed");
    Game_CloseOverlayScene("note", 100, [&] { heard.emplace_back("first"); });
    // This call meets an overlay that is already closing. Its callback still runs, but the closing
    // is announced once, between the two callbacks.
    Game_CloseOverlayScene("note", 100, [&] { heard.emplace_back("second"); });
    EXPECT_TRUE(Game_GetOverlayScene("note")->getVisual()->isVisible) << "in view under its fading picture";
    pilot->wait(150);
    EXPECT_THAT(heard, ElementsAre("first", "closed note", "second"));
    tap("button");
    EXPECT_EQ(presses, 1);
}

TEST_F(Scenes, AnOverlayThatIsStillFadingInCanBeClosedOrLeft) {
    Game_LoadOverlayScene("note", 500);
    Game_CloseOverlayScene("note");
    Game_ChangeScene("cellar");
    EXPECT_EQ(sceneName(), "cellar");

    Game_LoadOverlayScene("note", 500);
    pilot->key("escape");
    EXPECT_EQ(sceneName(), "packSelection");
    EXPECT_FALSE(Game_IsOverlaySceneLoaded("note"));
}

TEST_F(Scenes, LeavingForTheMenuEndsCinematicMode) {
    Hud_StartCinematic(100);
    pilot->wait(200);
    pilot->key("escape");
    EXPECT_FALSE(Game_IsActive());
    play();
    tap("stairs");
    EXPECT_EQ(sceneName(), "cellar");
}

TEST_F(Scenes, AnItemCountsAsUsedUnlessItIsRefused) {
    using enum ItemUse::Outcome;
    std::optional<ItemUse::Outcome> announced;
    scope.listen<event::ItemUsed>([&](const event::ItemUsed& used) { announced = used.success; });
    // The first tuple fixes the type, so true and false in later rows turn into an ItemUse. The
    // last column is the message on screen: a bare false brings up a stock sentence that the
    // result does not contain, and a refusal with its own text shows nothing here but hands that
    // text to the caller.
    for (const auto& [answer, outcome, said] : {std::tuple{ItemUse(), Used, ""},
                                                {true, Used, ""},
                                                {UsedInventoryStaysOpen, Used, ""},
                                                {ItemUse::refused("Too big."), Refused, ""},
                                                {false, Refused, "That does nothing."}}) {
        current().answer = answer;
        const auto result = current().scene.onItemUse(element("clock"), {"key"}).value();
        EXPECT_EQ(result.outcome, outcome);
        EXPECT_EQ(result.message, answer.message);
        EXPECT_EQ(announced, answer.outcome);
        EXPECT_EQ(message(), said);
    }
}

TEST_F(Scenes, EffectsRunInTheirScenesButNotOverAnOverlay) {
    EXPECT_FALSE(isShown("dust"));
    goTo("cellar");
    EXPECT_TRUE(isShown("dust") && Environment_IsEffectActive("dust"));
    Game_LoadOverlayScene("note");
    // The overlay only hides the effect; closing it brings the dust back without a change of
    // scene.
    EXPECT_FALSE(isShown("dust"));
    Game_CloseOverlayScene("note");
    EXPECT_TRUE(isShown("dust"));
}

TEST_F(Scenes, FloatingObjectsStayAboveScenesWithThePrimaryOneOnTop) {
    const std::vector<Visual> floating{display::newGroup(), display::newGroup(), display::newGroup()};
    for (const Visual& object : floating)
        Game_AddFloatingDisplayObject(object);
    Game_SetPrimaryFloatingDisplayObject(floating[2]);
    goTo("cellar");
    const auto height = [](const Visual& object) {
        // The place among the stage's children is the height, as later children are drawn above
        // earlier ones.
        return std::ranges::find(display::stage()->children(), object) - display::stage()->children().begin();
    };
    // Of the ordinary objects the one added later lies lower, so 1 comes before 0. The primary one
    // tops both, and the HUD tops them all.
    EXPECT_TRUE(
        std::ranges::is_sorted(std::vector{height(Scene_GetVisual()), height(floating[1]), height(floating[0]),
                                           height(floating[2]), height(Game_GetOverlayScene("hud")->getVisual())}));
    Game_ShowHints();
    // The vector is const, so it is the object behind the handle that has gone: showing the hints
    // removed it.
    EXPECT_FALSE(floating[0]);
}

} // namespace
} // namespace adventure::test
