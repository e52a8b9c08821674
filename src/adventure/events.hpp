#pragma once

#include "adventure/item.hpp"

/// What the engine announces. Send one with `runtime::dispatch`, hear it with `scope.listen<event::GameSaved>(...)`.
namespace adventure::event {

/// The game is left for a menu.
struct GamePaused {};
/// The game is entered from the front end.
struct GameResumed {};
/// Comes before the slot is written, so that listeners can put their state into flags.
struct GameSaved {};
/// Comes after the slot has been read.
struct GameLoaded {
    int index = 0;
};
/// Comes before the slot is cleared.
struct GameReset {};

struct FlagSet {
    std::string key;
    Json value;
};

/// A scene, primary or overlay, is about to be made.
struct SceneLoading {
    /// The alias, or the name of a scene without one.
    std::string scene;
};
/// The scene's script has had its `onLoad`.
struct SceneLoaded {
    OptionalText alias;
};
struct SceneVisited {
    std::string scene;
};
struct SceneActivated {
    std::string scene;
};
struct SceneDeactivated {
    std::string scene;
};
struct ScenePreDestroy {
    std::string scene;
    OptionalText alias;
};
struct SceneDestroy {
    std::string scene;
    OptionalText alias;
};

struct OverlaySceneLoaded {
    /// The alias, or the name of a scene without one.
    std::string scene;
};
struct OverlaySceneClosed {
    std::string scene;
};

struct ItemUsed {
    std::string id;
    ItemUse::Outcome success;
};
/// A pick-up from an element is announced twice, by the inventory and by the scene.
struct ItemPickedUp {
    std::string id;
};
struct ItemRemoved {
    std::string id;
};
struct ItemSelected {
    std::string id;
};

struct TimerEnded {
    std::string timer;
};

struct PuzzleComplete {
    std::string puzzle;
};
struct PuzzleIncomplete {
    std::string puzzle;
};

struct BranchSet {
    std::string branch;
};

struct AudioVolumeSet {
    /// "sound", "music" or "voice".
    std::string channelGroup;
    double level = 1;
};

/// Sent with the scene when the photograph is stored, and once more without it at the end.
struct PhotoTaken {
    OptionalText scene;
    bool animationHidden = false;
    bool flashHidden = false;
};
struct PhotoAnimationComplete {};

struct InventoryShown {};
struct InventoryHidden {};

} // namespace adventure::event
