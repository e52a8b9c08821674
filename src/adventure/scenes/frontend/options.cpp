/*
 * Builds the options screen and its panes. OptionsHub loads a pane over itself, remembers its name
 * in pane_, and closes it before another opens or the hub goes. Plain panes come from one template
 * that is given a function returning their settings. LanguageSelection is a class of its own,
 * because it is also a new player's first screen and has to change texts that are already on
 * display.
 */
#include "adventure/elements/controls.hpp"
#include "adventure/scenes/frontend/controls.hpp"
#include "adventure/scenes/frontend/screen.hpp"
#include "adventure/scenes/frontend/scripts.hpp"

namespace adventure::frontend {
namespace {

constexpr double paneFadeTime = 1;
// The names of the tab buttons. Each is also the name of the scene to load, except "language",
// which openTab turns into "languageSelection". A press whose name is not listed falls through to
// the other branches of onElementPress.
constexpr std::string_view tabs[] = {"language", "text",    "credits",       "audio",     "camera",
                                     "display",  "puzzles", "saveSelection", "newsletter"};

/// A row of tabs, each of which opens its screen as an overlay.
class OptionsHub : public Screen {
public:
    void onLoad() override {
        Game_SetFlag("saveSlot-justReset", false);
        setText("versionText", "v" + Game_GetVersion() + " - b" + Game_GetBuild());
        const OptionalText origin = Game_GetLastVisitedSceneName();
        const bool cameFromMenu = origin == "mainMenu" || origin == "packSelection";
        // A layout without a resume button counts as reached from the menu, so there is always a
        // way out: just one of previous and resume shows, and leave follows the same flag.
        isFromMenu_ = cameFromMenu || !element("resume");
        show("previous", isFromMenu_);
        show("resume", !isFromMenu_);
        // The branch reset is offered only outside the two menus and only if the layout has its
        // button. It then takes the place of the full reset.
        const bool resetsBranch = !cameFromMenu && element("resetBranch");
        show("resetBranch", resetsBranch);
        show("resetGame", !resetsBranch);
    }

    void onActivate() override {
        Screen::onActivate();
        // If the audio pane is still open from an earlier activation, openTab returns at once.
        after(50, [this] { openTab("audio"); });
    }

    void onElementPress(Element& pressed) override {
        const bool hasPacks = Game_DoesFrontEndSceneExist("packSelection");
        if (Utils::tableContains(std::span(tabs), pressed.getName())) {
            openTab(pressed.getName());
        } else if (pressed.is("resetGame")) {
            confirm("ResetGame", [this] { resetGame(); });
        } else if (pressed.is("resetBranch")) {
            confirmBranchReset();
        } else if (pressed.is("previous") || pressed.is("resume")) {
            leave();
            if (hasPacks && pressed.is("previous"))
                open("packSelection");
            else if (hasPacks && isFromMenu_)
                Game_ShowFirstGameScene();
        }
    }

    // Whatever has replaced the hub must not lie under one of its panes.
    void onDestroy() override { closePane(); }

private:
    void onBack() override { leave(); }

    // Pressing the tab of the open pane does nothing. Otherwise the old pane fades out while the
    // new one fades in, over the same time. From audio to language, "audio" is closed and pane_
    // becomes "languageSelection". The name is stored after closePane, which empties it.
    void openTab(const std::string& tab) {
        const std::string screen = tab == "language" ? "languageSelection" : tab;
        if (screen == pane_)
            return;
        closePane(paneFadeTime);
        Game_LoadFrontEndScene(screen, paneFadeTime, true);
        pane_ = screen;
        Game_RemoveSceneBlocker();
    }

    // The exchange empties pane_ as its name is handed over. When leave is followed by onDestroy,
    // the second call therefore passes an empty name and does not ask for the same scene again.
    void closePane(OptionalTime fadeTime = {}) { Game_CloseOverlayScene(std::exchange(pane_, {}), fadeTime); }

    void resetGame() {
        closePane(paneFadeTime);
        Game_Reset();
        open(homeScreen());
    }

    void leave() {
        closePane();
        isFromMenu_ ? open("mainMenu") : Game_ShowFirstGameScene();
    }

    std::string pane_;
    bool isFromMenu_ = true;
};

std::vector<Level> displayLevels() {
    return {brightnessLevel()};
}

// Each toggle takes the question for its state, then the call for on and the call for off. The
// last one is about disabling, so its "on" call is Game_DisableHintAccess and its "off" call the
// enabling one.
std::vector<Option> assistOptions() {
    return {
        toggle("showTooltips", Game_AreTooltipsEnabled, Game_EnableTooltips, Game_DisableTooltips),
        toggle("increasedDifficulty", Game_IsIncreasedDifficutlyEnabled, Game_EnableIncreasedDifficutly,
               Game_DisableIncreasedDifficutly),
        toggle("highlightPOI", Game_IsPOIHighlightingEnabled, Game_EnablePOIHighlighting, Game_DisablePOIHighlighting),
        toggle("easierHintAccess", Game_IsEasyHintAccessEnabled, Game_EnableEasyHintAccess, Game_DisableEasyHintAccess),
        toggle("disableHintAccess", Game_IsHintAccessDisabled, Game_DisableHintAccess, Game_EnableHintAccess),
    };
}

/// A pane that is nothing but a control for each of its settings.
template <auto settings>
class ControlPane : public SettingsPane {
public:
    // The template argument is a function, not a list, so the settings are gathered anew at each
    // load.
    void onLoad() override { addControls(scene, settings()); }
};

// Puts the texts that come from the layout into the current language, and moves what has changed its width.
void retranslate(const Scene& scene) {
    for (Element* each : scene.getElements()) {
        // The text in the layout serves as the language key. If the translation equals it, it is
        // taken for no key and the element keeps its text.
        const std::string key = each->field("visual")["text"].valueOr("");
        if (const std::string text = Language_Translate(key); text != key) {
            each->as<Label>().setText(key);
            each->as<Button>().setLabel(text);
        }
        Layout::moveElementToItsScreenEdges(*each);
    }
}

/// A pane of the options, or a new player's first screen.
class LanguageSelection : public SettingsPane {
public:
    void onActivate() override {
        // Arriving from the splash screen is what makes this a first run. The flag also decides in
        // choose whether the game starts or the pane stays open.
        isFirstRun_ = Game_GetLastVisitedSceneName() == "splashScreen";
        show("highlight", !isFirstRun_);
        if (isFirstRun_) {
            hide("buttonHighlight");
        } else {
            hide("back");
            hide("titleText");
            updateLanguageHighlight();
        }
        // The base comes last here, so that the elements are shown or hidden before the fade
        // begins.
        Screen::onActivate();
    }

    void onElementPress(Element& pressed) override {
        if (const auto id = pressed.field("id").as<std::string>(); id && pressed.is("language"))
            choose(*id);
        else
            SettingsPane::onElementPress(pressed);
    }

private:
    void choose(const std::string& id) {
        // This has to come first, since the highlight and the translations below go by the current
        // language.
        Language_SetCurrent(id);
        // The screens before the next slot is loaded read the file, so a new player's choice goes there too.
        Utils::writeFile("language", id);
        // The game's first scene takes over, so there is nothing here to translate again.
        if (isFirstRun_)
            return Game_ShowFirstGameScene();
        updateLanguageHighlight();
        // The current scene and this pane are both on display, and each has texts in the old
        // language.
        retranslate(*Game_GetCurrentScene());
        retranslate(scene);
        Scene_GetElement("titleText").as<Label>().setText("FrontEnd_LanguageSelectionTitle");
    }

    void updateLanguageHighlight() {
        for (const Element* button : elements("language")) {
            // If no button carries the current language, the highlight stays where it was.
            if (button->field("id").as<std::string>() == Language_GetCurrent())
                element("highlight").setPosition(button->getPosition());
        }
    }

    bool isFirstRun_ = false;
};

} // namespace

ScriptTable optionScripts() {
    return {
        {"options", script<OptionsHub>()},
        {"audio", script<ControlPane<volumeLevels>>()},
        {"display", script<ControlPane<displayLevels>>()},
        {"text", script<ControlPane<textSpeedOptions>>()},
        {"puzzles", script<ControlPane<assistOptions>>()},
        {"languageSelection", script<LanguageSelection>()},
    };
}

} // namespace adventure::frontend
