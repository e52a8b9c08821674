#pragma once

#include "adventure/game_timers.hpp"
#include "adventure/hud/callbacks.hpp"
#include "adventure/save_slot.hpp"
#include "adventure/screen_layers.hpp"
#include "adventure/tagged_tasks.hpp"

namespace adventure {
class Puzzle;
namespace managers {
class Inventory;
}
} // namespace adventure

namespace adventure::Callbacks {

// Configuration, directories and the build.
/// A change of branch replaces the section "game", so copy what you keep of it.
const Json& Config_GetValue(std::string_view name);
std::string Game_GetContentDirectory(bool withoutSlash = false);
std::string Game_GetLayoutsDirectory();
BaseDir Game_GetBaseDirectory();
std::string Game_GetResourcesDirectory();
std::string Game_GetScenesDirectory();
managers::Inventory& Game_GetInventory();
const Json& Game_GetData(std::optional<std::string_view> key = {});
std::string Game_GetName();
OptionalText Game_GetAppID(std::string_view store);
std::vector<std::string> Game_GetSupportedStores();
/// As text, "0" when the configuration has none.
std::string Game_GetVersion();
std::string Game_GetBuild();
double Game_GetFPS();
std::string Game_GetInputType();
bool Game_IsInputTypeTouch();

// Scenes. Wherever one is named, its alias will do. A `Scene*` is good until the frame ends.
void Game_LoadScene(const std::string& name, OptionalTime fadeTime = {}, bool isOverlay = false,
                    const OptionalText& layoutPath = {});
void Game_LoadFrontEndScene(const std::string& key, OptionalTime fadeTime = {}, bool isOverlay = false);
bool Game_DoesFrontEndSceneExist(std::string_view key);
void Game_ChangeScene(const std::string& name, OptionalTime time = {});
void Game_GoToPreviousScene(OptionalTime time = {});
void Game_GoToLeftScene(OptionalTime time = {});
void Game_GoToRightScene(OptionalTime time = {});
void Game_SetPreviousSceneName(const OptionalText& name);
void Game_SetLeftSceneName(const OptionalText& name);
void Game_SetRightSceneName(const OptionalText& name);
OptionalText Game_GetPreviousSceneName();
OptionalText Game_GetLeftSceneName();
OptionalText Game_GetRightSceneName();
void Game_SetSceneToLoadOnResume(const std::string& name);
OptionalText Game_GetSceneToLoadOnResume();
bool Game_HasSceneBeenVisited(const std::string& alias);
/// Null only during start-up.
Scene* Game_GetCurrentScene();
OptionalText Game_GetCurrentSceneName();
OptionalText Game_GetCurrentSceneAlias();
GroupHandle Game_GetCurrentSceneVisual();
OptionalText Game_GetLastVisitedSceneName();
bool Game_IsInFrontEnd();
void Game_IsInFrontEnd(bool value);
bool Game_AreSceneTransitionsDisabled();
void Game_DisableSceneTransitions();
void Game_EnableSceneTransitions();

// Overlays.
void Game_LoadOverlayScene(const std::string& name, OptionalTime fadeTime = {}, const OptionalText& layoutPath = {},
                           const OptionalText& scriptPath = {});
void Game_CloseOverlayScene(const std::string& name, OptionalTime fadeTime = {}, Action onClosed = {});
void Game_CloseAllOverlayScenes(OptionalTime fadeTime = {}, const std::vector<std::string>& namesToKeep = {});
/// In the order they were opened.
std::vector<Scene*> Game_GetAllOverlayScenes();
std::vector<GroupHandle> Game_GetAllOverlaySceneVisuals();
Scene* Game_GetOverlayScene(const std::string& name);
bool Game_IsOverlaySceneLoaded(const std::string& name);

// What lies over the scenes.
void Game_FlashCurrentScene(double delay = 0, double time = 500, const Visual& object = {}, double alpha = 1);
void Game_CreateSceneBlocker();
void Game_RemoveSceneBlocker();
void Game_AddFloatingDisplayObject(const Visual& object);
void Game_RemoveAllFloatingDisplayObjects(bool now = false);
void Game_SetPrimaryFloatingDisplayObject(const Visual& object);
std::vector<FloatingObject>& Game_GetFloatingDisplayObjects();
void Game_HideFloatingDisplayObjects();
void Game_ShowFloatingDisplayObjects();
void Game_MoveFloatingDisplayObjectsToFront();

// Flags and save slots.
/// Null removes the flag.
void Game_SetFlag(std::string_view key, Json value, bool silent = false);
Value Game_GetFlag(std::string_view key);
/// As that slot's file has it.
Value Game_GetFlag(std::string_view key, int slotIndex);
void Game_Save(bool withoutPhoto = false);
void Game_Load(int index);
bool Game_CanLoad(int index);
bool Game_IsLoaded();
bool Game_AtleastOneSaveExists();
/// Resets the whole slot, whatever the branch.
void Game_Reset(const OptionalText& branch = {});
int Game_GetSaveSlotIndex();
/// The current slot, or the listed one of an index from 1 to 8; else null.
SaveSlot* Game_GetSaveSlot(std::optional<int> index = {});
/// In the documents directory.
std::string Game_GetSaveImagePath(std::optional<int> index = {});
void Game_SaveLastSaveSlot();
OptionalText Game_GetLastSaveSlot();
void Game_ClearLastSaveSlot();
void Game_ExportSaveSlot(int index, SaveSlot::ExportListener onDone = {});
void Game_ImportSaveSlot(int index, const std::string& code, SaveSlot::ImportListener onDone = {});

// Entering and leaving the game.
void Game_CreateHud();
void Game_ShowFirstGameScene();
void Game_ShowMainMenu();
void Game_ShowHints();
void Game_ShowSettings();
bool Game_IsActive();
void Game_IsActive(bool value);
bool Game_HaveLeftGameTemporarily();
void Game_HaveLeftGameTemporarily(bool value);

// Timers, counted in frames, and transitions that outlast scenes.
void Game_StartTimer(const std::string& name, double frames, std::optional<int> iterations = {}, bool paused = false,
                     Action onComplete = {});
void Game_CancelTimer(const std::string& name);
void Game_PauseTimer(const std::string& name);
void Game_ResumeTimer(const std::string& name);
bool Game_IsTimerActive(const std::string& name);
std::optional<double> Game_GetRemainingTimeOnTimer(const std::string& name, bool inSeconds = false, int decimals = 0);
std::optional<GameTimer> Game_GetTimer(const std::string& name);
std::vector<GameTimer> Game_GetTimers();
Transition Game_NewTransition(const Visual& object, TransitionParams params, TransitionKind kind = TransitionKind::To,
                              const std::string& key = {});
Transition Game_GetTransition(const std::string& key);
void Game_CancelTransition(const std::string& key);
void Game_CancelTransitions();

// Puzzles. A change of branch replaces them.
void Game_ClearPuzzles();
void Game_AddPuzzle(int index, const Json& record);
const Puzzle* Game_GetPuzzle(const Json& id);
const std::vector<Puzzle>& Game_GetPuzzles();

// Switches for development.
bool Game_IsDebugEnabled();
bool Game_IsTestingEnabled();
bool Game_AreAdvertsEnabled();
bool Game_IsDebugDragModeEnabled();
void Game_EnableDebugDragMode();
void Game_DisableDebugDragMode();

// How much help the player wants.
void Game_EnableTooltips();
void Game_DisableTooltips();
bool Game_AreTooltipsEnabled();
void Game_EnableIncreasedDifficutly();
void Game_DisableIncreasedDifficutly();
bool Game_IsIncreasedDifficutlyEnabled();
void Game_EnablePOIHighlighting();
void Game_DisablePOIHighlighting();
bool Game_IsPOIHighlightingEnabled();
void Game_EnableEasyHintAccess();
void Game_DisableEasyHintAccess();
bool Game_IsEasyHintAccessEnabled();
void Game_EnableHintAccess();
void Game_DisableHintAccess();
bool Game_IsHintAccessDisabled();
/// Also sets the five preferences to suit the answer.
void Game_SetPlayedAMirrowGameBefore(bool answer);
/// Nothing until the question has been answered.
std::optional<bool> Game_HasPlayerPlayedAMirrowGameBefore();

// Environment effects.
bool Environment_IsEffectActive(const std::string& name);
void Environment_ActivateEffect(const std::string& name);
void Environment_DeactivateEffect(const std::string& name);
void Environment_DeactivateAllEffects();
void Environment_HideEffect(const std::string& name);
void Environment_ShowEffect(const std::string& name);
void Environment_Hide();
void Environment_Show();

} // namespace adventure::Callbacks
