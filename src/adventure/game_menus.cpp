/*
 * Moves the player between the front end and the game. Entry goes through `showFirstGameScene`,
 * which prepares the HUD and leaves the rest to `enterGame` on a timer. Each menu goes through
 * `leaveGame`, which saves, destroys the current scene and loads a front end screen. The HUD and
 * the environment are hidden on the way out and shown again on the way in, and `isActive` marks
 * the time between.
 */
#include "adventure/content.hpp"
#include "adventure/events.hpp"
#include "adventure/game.hpp"
#include "adventure/hud/hud.hpp"
#include "adventure/managers/cursor/callbacks.hpp"
#include "adventure/script.hpp"
#include "platform/base/log.hpp"
#include "platform/host/desktop.hpp"

namespace adventure {
namespace {

// A game in packs starts its music afresh each time; any other picks it up where it was.
bool hasPacks() {
    return Game_DoesFrontEndSceneExist("packSelection");
}

// Either a layout file or a registered script is enough. A string that is no known alias is taken
// as the scene's name.
bool sceneExists(const std::string& nameOrAlias) {
    const std::string name = Scene_GetSceneFromAlias(nameOrAlias).value_or(nameOrAlias);
    return files::exists({content::layoutsDirectory + name + "/scene.layout"}) ||
           Game::get().findScript(sceneScriptPath(name));
}

std::string firstGameScene() {
    // A stored scene that no longer exists must not stop the player from entering, so the game
    // then starts at its initial scene.
    if (const auto stored = Game_GetSceneToLoadOnResume()) {
        if (sceneExists(*stored))
            return *stored;
        logWarning("cannot resume in {}: there is no such scene", *stored);
    }
    return json::get(Config_GetValue("game"), "initialScene", "");
}

void playGameMusic() {
    if (hasPacks()) {
        Audio_StopMusicArea("frontend");
        Audio_PlayMusicArea("soundtrack");
    } else {
        Audio_PauseMusicArea("frontend");
        Audio_ResumeMusicArea("soundtrack");
    }
}

void playFrontEndMusic() {
    Audio_StopAllMusicAreas({"soundtrack", "frontend"});
    if (hasPacks()) {
        Audio_StopMusicArea("soundtrack");
        Audio_DestroyMusicArea("soundtrack");
        Audio_PlayMusicArea("frontend");
    } else {
        Audio_PauseMusicArea("soundtrack");
        Audio_ResumeMusicArea("frontend");
    }
}

void endSoundAreas() {
    Audio_StopAllSoundAreas();
    if (hasPacks())
        Audio_DestroyAllSoundAreas();
}

} // namespace

void Game::createHud() {
    // The HUD is an overlay, which cannot open during another load.
    if (hud_ || scenes.isLoadingScene())
        return;
    // The HUD may be made while the player is still in the front end. The value is put back
    // because `key` and `goBack` decide by it.
    const bool wasInFrontEnd = scenes.inFrontEnd;
    Cursor_Hide();
    hud_ = std::make_unique<Hud>();
    Hud_Hide();
    scenes.inFrontEnd = wasInFrontEnd;
}

void Game::showFirstGameScene() {
    createHud();
    Game_SetFlag("dialogue-conversationActive", false);
    window::setCursorVisible(true);
    Scene_NewTimer(1000, [this] { enterGame(); });
}

void Game::enterGame() {
    scenes.finishLoading();
    // Does nothing if `showFirstGameScene` has already made the HUD, and makes it now if a load
    // prevented that.
    createHud();
    window::setCursorVisible(true);
    runtime::dispatch(event::GameResumed{});
    Game_SetFlag("saveSlot-justReset", false);
    // The escape key leaves the game even in cinematic mode, and nothing else would end it.
    Hud_StopCinematic();
    scenes.loadScene(firstGameScene());
    // The test is whether the item was ever picked up, not whether it is still held. An initial
    // item that has been used up is therefore not handed out again on the next entry.
    for (const std::string& id : json::list<std::string>(json::at(Config_GetValue("game"), "initialItems"))) {
        if (!Inventory_HasItemBeenPickedUp(id))
            Inventory_AddItem(id, true);
    }
    Hud_Show();
    Environment_Show();
    Audio_PlaySoundArea("game");
    playGameMusic();
    isActive = true;
}

void Game::showMainMenu() {
    leaveGame(hasPacks() ? "packSelection" : "mainMenu", std::nullopt);
}

void Game::showHints() {
    leaveGame("hints", "HintsLoadedFromGame");
}

void Game::showSettings() {
    leaveGame("options", "SettingsLoadedFromGame");
}

void Game::leaveGame(const std::string& screen, const OptionalText& loadedFromGameFlag) {
    // While a load is under way the menu would be refused, and the player left with no scene at all.
    scenes.finishLoading();
    // Giving up here is harmless to the game in progress, since nothing has been announced, saved
    // or destroyed yet.
    if (scenes.isLoadingScene())
        return;
    runtime::dispatch(event::GamePaused{});
    Game_ClearLastSaveSlot();
    playFrontEndMusic();
    if (!loadedFromGameFlag)
        endSoundAreas();
    layers.removeAllFloatingDisplayObjects(true);
    // The save comes before the scene is destroyed, and after `GamePaused`, whose listeners can
    // still change what is stored.
    saves.save(false);
    Inventory_Close();
    scenes.getCurrentScene()->destroy();

    // Set after the save above, which therefore does not contain it, and before the load, so that
    // the new screen's script can read it.
    if (loadedFromGameFlag)
        Game_SetFlag(*loadedFromGameFlag, true);
    scenes.loadFrontendScene(screen);
    // For hints and settings the sound areas last until the new screen has loaded. For the main
    // menu they were ended before the old scene went.
    if (loadedFromGameFlag)
        endSoundAreas();
    Hud_Hide();
    Environment_Hide();
    scenes.closeAllOverlayScenes(std::nullopt, {"hud", "environment"});
    isActive = false;
}

} // namespace adventure
