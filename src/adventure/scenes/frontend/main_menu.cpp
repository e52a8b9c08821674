/*
 * Runs the main menu: it starts the front-end music when it is made, decides on load which buttons
 * suit the state of the game, and sends a press on to a screen, to the game or to a link. A press
 * is looked up in a table first, then compared with the names that need more than a screen, and
 * what is left goes to followLink.
 */
#include "adventure/elements/controls.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/scenes/frontend/links.hpp"
#include "adventure/scenes/frontend/screen.hpp"
#include "adventure/scenes/frontend/scripts.hpp"
#include "platform/display/image.hpp"

namespace adventure::frontend {
namespace {

// Buttons that do nothing but open a screen, as button name and screen name. The two differ for
// loadGame and newsletter. The table is searched first, so an entry here wins over a branch of
// onElementPress.
const std::map<std::string, std::string> screenOfButton{
    {"loadGame", "saveSelection"}, {"credits", "credits"},       {"options", "options"},
    {"settings", "settings"},      {"otherGames", "otherGames"}, {"newsletter", "signup"},
};

bool canExit() {
    // Two stores are excluded whatever the platform, so an Android game from "ouya" shows no exit
    // button.
    const std::string store = System_GetAppStore();
    return (System_GetPlatformName() == "Android" || System_IsDesktop()) && store != "ouya" && store != "gameStick";
}

class MainMenu : public Screen {
public:
    MainMenu() {
        Audio_PlayMusicArea("frontend");
        Audio_StopAllSoundAreas();
    }

    void onLoad() override {
        showStartButton();
        showSaveImage();
        show("exitGame", canExit());
        Audio_PlaySoundArea("global");
    }

    void onActivate() override {
        Screen::onActivate();
        if (System_IsDesktop())
            hide("rateGame");
    }

    void onElementPress(Element& pressed) override {
        if (const auto screen = screenOfButton.find(pressed.getName()); screen != screenOfButton.end()) {
            open(screen->second);
        } else if (pressed.is("play") || pressed.is("resume")) {
            Game_ShowFirstGameScene();
        } else if (pressed.is("hints")) {
            if (!Game_IsHintAccessDisabled())
                open("hints");
        } else if (pressed.is("exitGame")) {
            confirmExit();
        } else if (pressed.is("moreGames")) {
            leaveForOtherGames();
        } else if (pressed.is("game")) {
            leaveForGame(pressed.field("gameName").valueOr(""));
        } else if (pressed.is("web")) {
            // The address is the button's own here, so followLink's "web", which opens the news,
            // is not reached from this menu.
            if (const auto link = pressed.field("link").as<std::string>())
                System_OpenUrl(*link);
        } else {
            followLink(pressed);
        }
    }

private:
    // A layout may lack the resume button. Then play stays visible while a game is under way and
    // does the same work, as both names share a branch in onElementPress. With a resume button,
    // just one of the two shows.
    void showStartButton() {
        const bool isUnderWay = Game_GetSceneToLoadOnResume().has_value();
        const bool hasResume = static_cast<bool>(element("resume"));
        show("resume", isUnderWay);
        show("play", !isUnderWay || !hasResume);
        if (!isUnderWay && !hasResume)
            element<Button>("play").setLabel(Language_Translate("FrontEnd_PlayButton"));
    }

    void showSaveImage() {
        const auto group = element("saveImage").getVisual().as<GroupObject>();
        const FilePath file{Game_GetSaveImagePath(), BaseDir::Documents};
        // The size is asked first, so without a picture to measure the group stays as the layout
        // made it.
        if (group && display::imageSize(file))
            group->insert(Utils::scaleImageToFit(display::newImage(file), display::contentSize()));
    }
};

} // namespace

ScriptTable mainMenuScripts() {
    return {{"mainMenu", script<MainMenu>()}};
}

} // namespace adventure::frontend
