/*
 * Builds the engine in a fixed order, drives it from platform events and takes it apart again. The
 * constructor fills the script table, then starts the managers, the first save slot, the
 * environment and the splash screen. The frame, system and key listeners are attached after these,
 * so no event reaches a half-built game through them. Each frame updates the scenes first and what
 * floats above them afterwards. Suspending and exiting save the game, and resuming reads the slot
 * back.
 */
#include "adventure/game.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/display_defaults.hpp"
#include "adventure/environment.hpp"
#include "adventure/hud/hud.hpp"
#include "adventure/managers/adverts/core.hpp"
#include "adventure/managers/analytics/core.hpp"
#include "adventure/managers/assets/core.hpp"
#include "adventure/managers/audio/callbacks.hpp"
#include "adventure/managers/audio/core.hpp"
#include "adventure/managers/branch/core.hpp"
#include "adventure/managers/colour/core.hpp"
#include "adventure/managers/cursor/core.hpp"
#include "adventure/managers/data/core.hpp"
#include "adventure/managers/dialogue/core.hpp"
#include "adventure/managers/display/core.hpp"
#include "adventure/managers/effects/core.hpp"
#include "adventure/managers/fonts/core.hpp"
#include "adventure/managers/gameObjects/core.hpp"
#include "adventure/managers/inventory/core.hpp"
#include "adventure/managers/language/core.hpp"
#include "adventure/managers/network/core.hpp"
#include "adventure/managers/pasteboard/core.hpp"
#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/managers/puzzle/core.hpp"
#include "adventure/managers/scene/core.hpp"
#include "adventure/managers/shaker/core.hpp"
#include "adventure/managers/signup/core.hpp"
#include "adventure/managers/sprites/core.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/managers/system/core.hpp"
#include "adventure/native_settings.hpp"
#include "adventure/scenes/scripts.hpp"
#include "platform/base/strings.hpp"
#include "platform/host/device.hpp"
#include "platform/input/events.hpp"

namespace adventure {
namespace {

// Registration and lookup both pass through here, so "a/b" and "a.b" name the same script.
std::string dotted(const std::string& modulePath) {
    return strings::replaceAll(modulePath, "/", ".");
}

// The flag is changed before the save, so that the slot is written with its new value.
void saveBeforeLeaving() {
    Game_SetFlag("saveSlot-justReset", false);
    Game_Save(Game_IsInFrontEnd());
}

} // namespace

Game::Game(Modules modules) : modules_(std::move(modules)) {
    // A later table overwrites an equal path of an earlier one. The game's own scripts come last
    // and can therefore replace a built-in script.
    for (const ScriptTable& table :
         {environmentScripts(), interfaceScripts(), frontEndScripts(), photoScripts(), modules_.scripts}) {
        for (const auto& [path, make] : table)
            scripts_[dotted(path)] = make;
    }
    // C++ runs no destructor for an object whose constructor throws, so whatever has been started
    // must be taken down here before the exception goes on.
    try {
        startUp();
    } catch (...) {
        shutDown();
        throw;
    }
}

Game::~Game() {
    shutDown();
}

template <class... Managers>
void Game::loadManagers() {
    (managers_.push_back(std::make_unique<Managers>()), ...);
}

void Game::startUp() {
    using namespace managers;
    loadManagers<Branch>();
    // `getConfig` dereferences `config_`, so nothing may ask for a setting before this line.
    config_.emplace();
    applyNativeSettings(Config_GetValue("game"));
    loadManagers<System, Display, SceneManager, Audio, Language, Analytics, Adverts, Cursor, Fonts, Sprites, Assets,
                 Data, Effects, managers::Colour, Inventory, Dialogue, PuzzleManager, Signup, Pasteboard, Shaker,
                 Network, GameObjects>();
    // The slot is read before the environment and the splash screen are made, so that their
    // scripts find its flags.
    saves.load(0);
    if (const Json& settings = json::at(Config_GetValue("game"), "physics"); json::isSet(settings))
        startPhysics(settings);
    environment_ = std::make_unique<Environment>();
    loadManagers<PhotoAlbum>();
    config_->fillDefaults();
    backdrop_ = displayDefaults::install();
    scenes.loadFrontendScene("splashScreen");

    scope_.listen<FrameEvent>([this](const FrameEvent& frame) { enterFrame(frame); });
    scope_.listen<SystemEvent>([this](const SystemEvent& event) { system(event); });
    scope_.listen<KeyEvent>([this](const KeyEvent& event) { return key(event); });
    saves.loadPlayerSlots();
}

// Scripts and game objects still use the managers as they go, and each manager those before it.
void Game::shutDown() {
    // The listeners go first, so that no frame or key arrives while the rest is being taken down.
    scope_.clear();
    scenes.destroyAll();
    hud_.reset();
    environment_.reset();
    backdrop_->removeSelf();
    while (!managers_.empty()) {
        // The pointer is moved out and its entry removed before the manager is destroyed at the
        // end of the loop body. A destructor that calls `getManager` thus searches only complete,
        // earlier managers and never meets a null entry.
        const std::unique_ptr<Manager> last = std::move(managers_.back());
        managers_.pop_back();
    }
}

const ScriptFactory* Game::findScript(const std::string& path) const {
    const auto found = scripts_.find(dotted(path));
    return found == scripts_.end() ? nullptr : &found->second;
}

Manager* Game::getManager(std::string_view name) const {
    const auto found = std::ranges::find(managers_, name, &Manager::getName);
    return found == managers_.end() ? nullptr : found->get();
}

// Whatever floats above the scenes raises itself, so the order here is also the order on the screen.
void Game::enterFrame(const FrameEvent& frame) {
    scenes.update(frame);
    layers.cleanFloatingDisplayObjects();
    environment_->update();
    manager<managers::PhotoAlbum>().update();
    manager<managers::Inventory>().update();
    manager<managers::Cursor>().update();
    manager<managers::GameObjects>().update();
    layers.raiseFlashes();
    timers.updateTimers();
    // There is no HUD before the game is first entered, although frames already run for the splash
    // screen.
    if (hud_)
        hud_->update(frame);
    // Play time is counted in frames and kept as a flag. A missing flag counts as 0, so the first
    // active frame stores 1. The count rests in menus, because `leaveGame` clears `isActive`.
    if (isActive)
        Game_SetFlag("game-activeFrames", Game_GetFlag("game-activeFrames").valueOr<std::int64_t>(0) + 1);
}

void Game::system(const SystemEvent& event) {
    switch (event.type) {
    case SystemEventType::ApplicationStart: break;
    case SystemEventType::ApplicationSuspend:
        // The save must come before the exit requests below, after which no more code may run.
        saveBeforeLeaving();
        if (json::get(Config_GetValue("game"), "closeOnSuspend", false)) {
            if (System_IsAndroid())
                device::requestExit();
            else if (System_IsIOS())
                device::forceExit();
        }
        break;
    case SystemEventType::ApplicationResume:
        hideSystemInterface(Config_GetValue("game"));
        saves.load(Game_GetSaveSlotIndex());
        break;
    case SystemEventType::ApplicationExit: saveBeforeLeaving(); break;
    case SystemEventType::ApplicationOpen: saves.save(true); break;
    }
}

bool Game::key(const KeyEvent& event) {
    const bool isUp = event.phase == KeyPhase::Up;
    // Dragging is on only while the key is held: pressing it sets the mode and releasing it clears
    // it.
    if (event.keyName == "z" && System_IsSimulator())
        isDebugDragModeEnabled = !isUp;
    if (event.keyName == "s" && System_IsSimulator() && !isUp)
        System_NewScreenshot();
    if (event.keyName == "escape" && isUp && !scenes.inFrontEnd)
        showMainMenu();
    const bool isBack = event.keyName == "back" || event.keyName == "deleteBack";
    if (isBack && isUp)
        goBack();
    // True for both phases of a back key, although only its release acts. The other keys give
    // false even when they did something.
    return isBack;
}

// The scene has the first say. If it takes the press, there is no navigation and no sound, and
// `haveLeftGameTemporarily` keeps its value.
void Game::goBack() {
    if (scenes.offerBackButtonPress())
        return;
    if (!scenes.inFrontEnd)
        Game_GoToPreviousScene();
    haveLeftGameTemporarily = false;
    Audio_PlaySound("hudBack");
}

} // namespace adventure
