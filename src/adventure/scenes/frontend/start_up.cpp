/*
 * Leads the player from launch to the first game scene or a menu. The splash screen either resumes
 * the last save slot or hands over to the watermark, the warning, the tap-to-continue screen or a
 * new player's start, depending on the configuration and the saves. Each screen picks its own
 * successor, and a save slot is loaded on the way before a game scene is shown.
 */
#include "adventure/managers/cursor/callbacks.hpp"
#include "adventure/scenes/frontend/controls.hpp"
#include "adventure/scenes/frontend/screen.hpp"
#include "adventure/scenes/frontend/scripts.hpp"
#include "platform/input/events.hpp"

namespace adventure::frontend {
namespace {

bool isSwitchedOn(std::string_view key) {
    return json::isSet(json::at(Config_GetValue("frontEnd"), key));
}

/// The maker's mark, and the choice of what follows it.
class SplashScreen : public Screen {
public:
    void onLoad() override {
        const auto slot = slotNamedBy(Game_GetLastSaveSlot());
        // The splash still plays while a slot is being resumed, so handOver() checks this flag and
        // leaves the next scene to the fade below.
        isResuming_ = slot.has_value();
        if (!slot)
            return;
        scene.fadeOut(transitionTime(), [index = *slot] {
            loadSlot(index);
            Game_ClearLastSaveSlot();
            Game_ShowFirstGameScene();
        });
    }

    void onActivate() override {
        const Action next = [this] { handOver(); };
        if (const Visual eye = element("eye").getVisual())
            rollIn(eye, next);
        else if (isSwitchedOn("hasWatermark"))
            animate(scene.getVisual(), {.time = 250, .delay = 2000, .alpha = 0, .onComplete = next});
        else
            after(2000, next);
    }

private:
    void rollIn(const Visual& eye, const Action& next) {
        // The eye starts at -800 and rolls to the x it had before, through 2160 / 360 = 6 full
        // turns.
        const double restingX = std::exchange(eye->x, -800);
        // Both timers start when the roll ends at 3000, so `mirrow` appears at 3500 and the
        // hand-over comes at 4500.
        const Action showName = [=, this] {
            after(500, [this] { element("mirrow").getVisual()->alpha = 1; });
            after(1500, next);
        };
        animate(eye, {.time = 3000, .x = restingX, .rotation = 2160, .onComplete = showName});
    }

    void handOver() {
        if (isResuming_)
            return;
        // The first match wins. If both notices are configured, the watermark opens here and
        // Notice leads on to the warning.
        if (isSwitchedOn("hasWatermark"))
            open("watermarkScreen");
        else if (isSwitchedOn("hasWarning"))
            open("warningScreen");
        else if (Game_AtleastOneSaveExists())
            open("tapToContinue");
        else
            welcomeNewPlayer();
    }

    void welcomeNewPlayer() {
        // Loaded first, so that whichever scene is chosen below starts with slot 1 in place.
        loadSlot(1);
        if (const auto initial = gameSetting("initialFrontEndScene").as<std::string>()) {
            Game_LoadFrontEndScene(*initial);
        } else if (Game_DoesFrontEndSceneExist("playedBeforePopup")) {
            Game_LoadFrontEndScene("playedBeforePopup");
        } else {
            Game_SetPlayedAMirrowGameBefore(true);
            open("tapToContinue");
        }
    }

    bool isResuming_ = false;
};

/// The watermark and the warning, which fade in and out by themselves.
class Notice : public Screen {
public:
    void onActivate() override {
        // With a transition time of 250 the notice fades in from 500 to 1500 and out from 4000 to
        // 5000.
        const double fadeTime = 4 * transitionTime();
        scene.getVisual()->alpha = 0;
        after(500, [=, this] { scene.fadeIn(fadeTime); });
        animate(scene.getVisual(), {.time = fadeTime, .delay = 4000, .alpha = 0, .onComplete = [this] { handOver(); }});
    }

private:
    void handOver() {
        // Both notices share this class, so the name tells whether the warning is still to come;
        // without that test the warning would open itself again.
        if (scene.getName() == "watermarkScreen" && isSwitchedOn("hasWarning")) {
            open("warningScreen");
        } else if (Game_AtleastOneSaveExists()) {
            open("tapToContinue");
        } else {
            loadSlot(1);
            Game_ShowFirstGameScene();
        }
    }
};

class TapToContinue : public Screen {
public:
    void onActivate() override {
        Cursor_Show();
        Screen::onActivate();
        keys_ = scope.listen<KeyEvent>([this](const KeyEvent& key) {
            if (key.phase == KeyPhase::Up)
                loadNextScene();
        });
        after(1000, [this] { pulse(0.3, 1); });
    }

    void onElementPress(Element&) override { loadNextScene(); }

private:
    // Each finished fade starts the next with the two values swapped, giving 0.3, 1, 0.3 and so
    // on, with no end of its own.
    void pulse(double alpha, double nextAlpha) {
        scene.fadeElement("tapAnywhere", alpha, 750, [=, this] { pulse(nextAlpha, alpha); });
    }

    void loadNextScene() {
        // Stops listening first, so that another key release does not load a second time.
        keys_.cancel();
        // Asked before loadSlot(), so that the answer describes the saves as the player left them.
        // With a save, the slot is the one named in the file `saveslot`, or 1 if that names none.
        const bool hasSave = Game_AtleastOneSaveExists();
        loadSlot(hasSave ? slotNamedBy(Utils::readFile("saveslot")).value_or(1) : 1);
        open(!hasSave && Game_DoesFrontEndSceneExist("brightness") ? "brightness" : homeScreen());
    }

    Task keys_;
};

class PlayedBeforePopup : public Screen {
public:
    void onElementPress(Element& pressed) override {
        // Without this test a press on some other element would be recorded as a "no".
        if (!pressed.is("yes") && !pressed.is("no"))
            return;
        Game_SetPlayedAMirrowGameBefore(pressed.is("yes"));
        closeIfOverlay();
        Game_ShowFirstGameScene();
    }
};

class Brightness : public Screen {
public:
    void onLoad() override { addControl(scene, brightnessLevel()); }
    void onDestroy() override { Game_Save(true); }

    void onElementPress(Element& pressed) override {
        // Accepting and going back both lead to the main menu; the saving is left to onDestroy().
        if (pressed.is("accept"))
            onBack();
    }

private:
    void onBack() override { open("mainMenu"); }
};

} // namespace

ScriptTable startUpScripts() {
    return {
        {"splashScreen", script<SplashScreen>()},
        {"watermarkScreen", script<Notice>()},
        {"warningScreen", script<Notice>()},
        {"tapToContinue", script<TapToContinue>()},
        {"playedBeforePopup", script<PlayedBeforePopup>()},
        {"brightness", script<Brightness>()},
    };
}

} // namespace adventure::frontend
